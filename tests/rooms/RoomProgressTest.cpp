/*
 * Plays the fixture's two rooms through their stages, milestones, locks and saves, and compares
 * what the room, the controller and the player's items then say. A test picks looks in stages,
 * which changes item states; the finished count, due rewards and material demand are then read
 * back from those. The saving tests write the room section, load it again, sometimes after editing
 * it or swapping the room table, and expect progress to follow the room's name. The parlour starts
 * open and the cellar locked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RoomsFixture.h"
#include "platform/Files.h"

namespace RoomsTesting {
namespace {

using Dravik::JsonObject;

// Takes the room table from a folder that a test may replace before it restarts, so one test can
// save with one table and load with another.
class RoomProgressTest : public RoomsFixture {
protected:
    void BeforePlayer() override {
        ResetRooms();
        PlayerTesting::UseShippedContent({roomsRoot});
    }
    /// The fixture's room table with the cellar first and both rooms under new ids.
    std::filesystem::path Reordered() {
        // The table is cut up as text, so the two searches depend on the exact indent and key
        // order of Rooms.json. Should either entry not be found, a later substr throws
        // out_of_range and the test stops there.
        std::ifstream in(RoomsData() / "tables" / "Rooms.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        const size_t parlour = table.find("    { \"id\": 1, \"name\": \"parlour\"");
        const size_t cellar = table.find("    { \"id\": 2, \"name\": \"cellar\"");
        const size_t end = table.rfind("]");
        std::string first = table.substr(parlour, cellar - parlour);
        // The parlour moves to the end of the list, where a trailing comma would break the JSON;
        // the one between the entries is written anew when the text is joined.
        first = first.substr(0, first.rfind(','));
        std::string second = table.substr(cellar, end - cellar);
        second = second.substr(0, second.find_last_not_of(" \n") + 1);
        // The text "id": 1 with its quotes is seven characters long, so exactly the key and its
        // number are replaced.
        first.replace(first.find("\"id\": 1"), 7, "\"id\": 7");
        second.replace(second.find("\"id\": 2"), 7, "\"id\": 3");
        table = table.substr(0, parlour) + second + ",\n" + first + "\n  " + table.substr(end);
        const std::filesystem::path root = folder.Path() / "reordered";
        std::filesystem::create_directories(root / "tables");
        // The unnamed stream closes at the end of this statement, so the table is fully written
        // before the path is returned.
        std::ofstream(root / "tables" / "Rooms.json") << table;
        return root;
    }

    std::filesystem::path roomsRoot = RoomsData();
};

TEST_F(RoomProgressTest, StagesOpenInOrderAndCompleteByTheLooksTheyLeave) {
    Dravik::Room& room = Parlour();
    EXPECT_EQ(Names(room.GetNextSteps()), (std::vector<std::string>{"debris 1", "table 1"}));
    EXPECT_TRUE(Cellar().GetNextSteps().empty()) << "a locked room offers nothing";

    // A repair offers no choice, so the look is passed empty and the room finds v1 by itself.
    room.PickVariantInStage(Stage(room, "table", 1), "");
    EXPECT_EQ(room.GetItemState("table"), "v1") << "a repair shows the item's first look after the default";
    // The list keeps two entries: table 1 leaves it and table 2 moves up, though debris 1 before
    // it is still open.
    EXPECT_EQ(Names(room.GetNextSteps()), (std::vector<std::string>{"debris 1", "table 2"}));
    EXPECT_EQ(room.GetFinishedCount(), 1);
    EXPECT_TRUE(room.GetRepeatable().empty()) << "a repair has no look to choose again";

    room.PickVariantInStage(Stage(room, "table", 2), "v3");
    // The chair belongs to the table's group, so the look chosen for the table's stage reaches it
    // as well.
    EXPECT_EQ(room.GetItemState("chair"), "v3");
    EXPECT_EQ(Names(room.GetNextSteps()), (std::vector<std::string>{"debris 1", "lamp 1"}));
    EXPECT_EQ(Names(room.GetRepeatable()), (std::vector<std::string>{"table 2"}));

    room.PickVariantInStage(Stage(room, "debris", 1), "");
    // An empty state is the finished result here, not a sign that nothing was done.
    EXPECT_EQ(room.GetItemState("debris"), "");
    EXPECT_TRUE(room.StepComplete(Stage(room, "debris", 1)));
    // Clearing again keeps a chosen look: only an item in its default look is emptied.
    room.PickVariantInStage(Stage(room, "debris", 1), "");
    // Table 1, table 2 and debris 1 make three; the repeated pick adds nothing.
    EXPECT_EQ(room.GetFinishedCount(), 3);
}

TEST_F(RoomProgressTest, MilestonesArePaidOnceEachAndInOrder) {
    Dravik::Room& room = Parlour();
    std::vector<int32_t> numbers;
    Dravik::InteriorController::OnRoomCollectReward.Add(
        Engine::Key("test"), [&numbers](Dravik::IRoom*, std::vector<Dravik::Item>, std::function<void()>,
                                        int32_t number) { numbers.push_back(number); });
    EXPECT_FALSE(room.GiveReward(nullptr, nullptr)) << "nothing is due before the second stage";
    FinishFirstTwo();
    EXPECT_FALSE(room.RewardCollected(2));
    const double coins = items->ItemCount(Coins);
    // The coins are paid although the answer is false. True is answered further down, where a
    // handler takes the reward over to present it.
    EXPECT_FALSE(room.GiveReward(nullptr, nullptr));
    EXPECT_EQ(items->ItemCount(Coins), coins + 10);
    EXPECT_EQ(room.LastRewardingStep(), 2);
    EXPECT_EQ(room.NextRewardingStep(), 4);
    EXPECT_TRUE(room.RewardCollected(2));
    EXPECT_FALSE(room.GiveReward(nullptr, nullptr)) << "paid already";

    bool called = false;
    // A handler that takes a reward has to call done, as that is what lets the callback given to
    // GiveReward run.
    Dravik::Room::OnCollectReward = [&called](const std::vector<Dravik::Item>& reward, std::function<void()> done) {
        EXPECT_EQ(reward.size(), 1u);
        done();
    };
    room.PickVariantInStage(Stage(room, "table", 2), "v1");
    // The rug serves as the fourth stage because GiveReward follows with no frame in between,
    // while the lamp's look would arrive 0.1 s after its pick.
    room.PickVariantInStage(Stage(room, "rug", 1), "");
    EXPECT_TRUE(room.GiveReward(nullptr, [&called] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(items->ItemCount(Gems), 11);
    // Nothing lies beyond the milestone at 4, and -1 says so.
    EXPECT_EQ(room.NextRewardingStep(), -1);
    EXPECT_FALSE(room.GiveReward(nullptr, nullptr));
    // The event carries the milestone's place in the list, 1 and 2, not the stage counts 2 and 4.
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2}));
}

TEST_F(RoomProgressTest, TheSectionRoundTripsSurvivesAReorderedTableAndIgnoresUnknownKeys) {
    FinishFirstTwo();
    Parlour().UnlockVariant(*Parlour().Data().GetGroup("table"), "v3", Dravik::RoomItemGroup::LockType::price);
    Parlour().GiveReward(nullptr, nullptr);
    Parlour().FirstOpen();
    Cellar().UnlockRoom();
    JsonObject before = Saved();
    EXPECT_EQ(before.Find("parlour")->AsObject().Find("state")->ToJson(), R"({"debris":"","table":"v1"})");

    // A load starts without unsaved changes, whatever the save says of them.
    before.Find("parlour")->AsObject().Set("haveProgress", 0);
    Restart(0);
    EXPECT_EQ(Saved().ToJson(), before.ToJson());

    // BeforePlayer passes this folder on as the content, so it has to change before the restart
    // for the new table to be read.
    roomsRoot = Reordered();
    Restart(0, [](Dravik::SaveDictionary& save) {
        // A room the table no longer has, and keys no version wrote.
        JsonObject section = *JsonObject::FromJson(*save.Find("room"));
        section.Set("attic", JsonObject{{"state", JsonObject{}}});
        section.Find("parlour")->AsObject().Set("colour", "blue");
        save.Set("room", section.ToJson());
    });
    EXPECT_EQ(Controller().Rooms().front().second->Data().Name(), "cellar");
    EXPECT_EQ(Controller().GetRoomByName("parlour")->Data().ID(), 7);
    EXPECT_TRUE(Cellar().IsUnlock());
    EXPECT_EQ(Parlour().GetItemState("table"), "v1");
    // One unlock for the table's group was saved as two entries, one for each of its items.
    EXPECT_EQ(Parlour().Unlocks(), (std::vector<Dravik::VariantUnlock>{{"table", "v3"}, {"chair", "v3"}}));
    EXPECT_EQ(Parlour().LastRewardingStep(), 2);
    EXPECT_TRUE(Parlour().WasOpen());
    // This equality also shows that the added colour key was dropped, since the entry from before
    // does not have it.
    EXPECT_EQ(Saved().Find("parlour")->ToJson(), before.Find("parlour")->ToJson());
    EXPECT_EQ(Saved().Find("attic"), nullptr);
}

TEST_F(RoomProgressTest, AProfileWithoutTheRoomLoadsWithNothingPaidOrOpened) {
    Parlour().FirstOpen();
    FinishFirstTwo();
    Parlour().GiveReward(nullptr, nullptr);
    ASSERT_EQ(Parlour().LastRewardingStep(), 2);
    // Another profile, loaded over this one in the same run, has no entry for the parlour.
    const JsonObject other{{"cellar", JsonObject{{"state", JsonObject{}}}}};
    // The same Room objects stay in use, so what the earlier profile paid and opened has to be
    // cleared, not just left unread.
    Controller().Deserialize(&other);
    EXPECT_EQ(Parlour().LastRewardingStep(), 0);
    EXPECT_FALSE(Parlour().WasOpen());
    EXPECT_EQ(Parlour().NextRewardingStep(), 2);
    EXPECT_EQ(Saved().Find("parlour")->ToJson(), R"({"state":{},"unlock":[],"lastRewardingStep":0,"haveProgress":0})");
}

TEST_F(RoomProgressTest, OldAndDamagedRoomEntriesReadAsFarAsTheyCan) {
    const Dravik::RoomData& data = Parlour().Data();
    const Dravik::RoomData& cellar = Cellar().Data();
    auto read = [&](const Dravik::RoomData& room, const char* json) {
        // This object is gone once the lambda returns, so the room has to take all it needs from
        // it while it is constructed.
        const JsonObject saved = *JsonObject::FromJson(json);
        return std::make_shared<Dravik::Room>(&Controller(), &room, &saved);
    };
    auto legacy = read(data, R"({"state": {"table": "v9", "chair": "empty", "lamp": ""}, "reward": 1})");
    EXPECT_EQ(legacy->GetItemState("table"), "v0") << "a look the item lost becomes its first look";
    EXPECT_EQ(legacy->GetItemState("chair"), "empty");
    // The parlour's last milestone is at 4, so a last paid step of 5 lies past them all and no
    // next one is found.
    EXPECT_EQ(legacy->LastRewardingStep(), 5) << "the old reward key counts every milestone as paid";
    EXPECT_EQ(legacy->NextRewardingStep(), -1);
    EXPECT_TRUE(legacy->WasOpen());

    auto unlocked = read(cellar, R"({"state": {}, "unlock": [{"item": "barrel", "var": "v1"}, {"item": ""}, 3]})");
    EXPECT_TRUE(unlocked->IsUnlock()) << "progress saved before the lock was saved opens the room";
    EXPECT_TRUE(unlocked->HaveProgress());
    // The entry with an empty item name and the bare 3 are skipped; the barrel's is kept.
    EXPECT_EQ(unlocked->Unlocks().size(), 1u);
    // The progress flag by itself opens nothing; above it was the saved unlock that did.
    EXPECT_FALSE(read(cellar, R"({"state": {}, "unlock": [], "haveProgress": 1})")->IsUnlock());

    // Odd list entries are skipped, but a state of the wrong type, an entry without a state or a
    // room that is no object stops the load with an exception.
    EXPECT_THROW(read(data, R"({"state": {"table": 2}})"), std::runtime_error);
    EXPECT_THROW(read(data, R"({"unlock": []})"), std::runtime_error);
    const JsonObject notAnObject{{"parlour", "v1"}};
    EXPECT_THROW(Controller().Deserialize(&notAnObject), std::runtime_error);
}

TEST_F(RoomProgressTest, DemandCountsEveryUnfinishedStageOfOpenRooms) {
    // Debris 1 asks for 2 wood, table 1 for 3 and lamp 1 for 1; the 2 stone are for table 2.
    EXPECT_EQ(Controller().GetItemRequested(Wood), 2 + 3 + 1) << "the locked cellar asks for nothing";
    EXPECT_EQ(Controller().GetItemRequested(Stone), 2);
    // Finished out of table order: the debris before it is still to do.
    Parlour().PickVariantInStage(Stage(Parlour(), "table", 1), "");
    EXPECT_EQ(Controller().GetItemRequested(Wood), 2 + 1);
    EXPECT_EQ(items->GetItemRequested(Wood), 2 + 1);
    Cellar().UnlockRoom();
    EXPECT_EQ(Controller().GetItemRequested(Wood), 3) << "an unlock counts from the next recomputation";
    Parlour().PickVariantInStage(Stage(Parlour(), "debris", 1), "");
    // Finishing the debris recomputes the demand: the lamp's 1 is left and the unlocked cellar
    // adds its 5.
    EXPECT_EQ(Controller().GetItemRequested(Wood), 1 + 5);
}

TEST_F(RoomProgressTest, LocksOpenOnceAndTheListsFindTheRoomThatNeedsThePlayer) {
    Dravik::Room& room = Parlour();
    const Dravik::RoomItemGroup& table = *room.Data().GetGroup("table");
    ASSERT_NE(room.CheckItemVariantUnlock(table, "v2"), nullptr);
    EXPECT_EQ(room.CheckItemVariantUnlock(table, "v1"), nullptr) << "a free look has no lock";
    int unlocked = 0;
    room.OnVariantUnlocked().Add(
        Engine::Key("test"), [&unlocked](std::string, std::string, Dravik::RoomItemGroup::LockType) { ++unlocked; });
    room.UnlockVariant(table, "v2", Dravik::RoomItemGroup::LockType::video);
    room.UnlockVariant(table, "v2", Dravik::RoomItemGroup::LockType::video);
    EXPECT_EQ(unlocked, 2) << "once for each item of the group, and not again";
    EXPECT_EQ(room.CheckItemVariantUnlock(table, "v2"), nullptr);

    Dravik::InteriorController& rooms = Controller();
    EXPECT_EQ(rooms.GetRoomWithCompletableAction(), nullptr) << "the player holds no wood";
    // Two wood are the price of debris 1, enough for one stage to be completable.
    items->AddItem(Wood, 2);
    EXPECT_EQ(rooms.GetRoomWithCompletableAction(), &room);
    EXPECT_EQ(rooms.GetRoomWithPresent(), nullptr);
    FinishFirstTwo();
    EXPECT_EQ(rooms.GetRoomWithPresent(), &room);
    room.GiveReward(nullptr, nullptr);
    EXPECT_EQ(rooms.GetRoomWithPresent(), nullptr);
    const std::vector<Dravik::IRoom*> cellarOnly{&Cellar()};
    // The search is limited to the given list, and a room that is still locked counts as
    // uncompleted.
    EXPECT_EQ(rooms.GetUncompletedRoom(&cellarOnly), &Cellar());
}

}  // namespace
}  // namespace RoomsTesting
