// The notice board's daily targets on the shipped player: cycles, completing targets, rewards and the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../items/PlayerItemsFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/clock/Clocks.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "tasks/daily/ui/UIDailyTargetIndicator.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {
namespace {

constexpr int32_t Daisy = 102, Bun = 109, Wood = 4;

/// The shipped player's registry holding the inn (the board) and a notice board made here: the town's own notice
/// board is not in the content yet, so the entity stands on a definition of the test's.
class DailyTargetsTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        TaskData::ResetStatics();
        EntityDailyTargets::RepairedQuery = nullptr;
        registry = &PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        tasks = Tasks::Current();
        ASSERT_NE(tasks, nullptr);
        innData = (*EntityDatabase::Instance())["inn"];
        ASSERT_NE(innData, nullptr);
        inn = EntityBase::Create(innData, {}, *registry);
        ASSERT_NE(Inn(), nullptr);
        Inn()->Board()->Clear();
        definition.SerializedBahaviour = std::make_shared<EntityDailyTargets>();
        Template().taskDataId = (*TaskDatabase::Instance())["daily_targets"]->ID();
        Template().boardData = innData;
        Template().finalReward = Item(Wood, 10);
    }
    void TearDown() override {
        EntityDailyTargets::RepairedQuery = nullptr;
        EntityDailyTargets::OnRewardTaken.RemoveAll(Engine::Key("test"));
        if (registry) registry->Unload();
        inn.reset();
        made.reset();
        PlayerItemsFixture::TearDown();
        TaskData::ResetStatics();
    }

    EntityDailyTargets& Template() { return static_cast<EntityDailyTargets&>(*definition.SerializedBahaviour); }
    MergeContext* Inn() const { return dynamic_cast<MergeContext*>(inn.get()); }
    /// A new notice board, loaded from `record` when given, after which the player's load finishes.
    EntityDailyTargets& Board(const Engine::JsonObject* record = nullptr) {
        if (made) made->Destroy(false, true);
        made = EntityBase::Create(&definition, {}, *registry);
        auto& board = static_cast<EntityDailyTargets&>(*made);
        if (record) board.Deserialize(*record);
        Player::OnLoadFinished.Raise(owner, false);
        return board;
    }
    /// A saved notice board whose one target asks for `count` daisies and pays `reward` (none: no reward line).
    /// Its cycle began now.
    static Engine::JsonObject Saved(int count, const std::string& reward) {
        const std::string text = R"({"t": )" + std::to_string(Clocks::time()) +
                                 R"(, "gp": 1, "ql": [{"st": "Active", "task": [{"n": 102, "c": ")" +
                                 std::to_string(count) + R"("}], "rew": [)" + reward + "]}]}";
        return *Engine::JsonObject::FromJson(text);
    }
    void Put(int32_t itemId, int count, bool enabled = true) {
        ElementData* data = ElementDatabase::GetElementDataFromItemData(Item::Get(itemId));
        ASSERT_NE(data, nullptr);
        for (int i = 0; i < count; ++i) {
            ElementPtr element = data->GetElementCopy();
            element->IsEnable(enabled);
            Inn()->Board()->Add(element);
        }
    }
    double Held(int32_t id) { return items->ItemCount(id); }
    /// Elements of the item on the inn's board, disabled ones too.
    int OnBoard(int32_t itemId) const {
        const ElementData* data = ElementDatabase::GetElementDataFromItemData(Item::Get(itemId));
        int found = 0;
        Inn()->Board()->ForEach([&](const ElementPtr& element) { found += element->Data() == data; });
        return found;
    }

    PlayerEntities* registry = nullptr;
    Tasks* tasks = nullptr;
    EntityData* innData = nullptr;
    EntityData definition;
    std::shared_ptr<EntityBase> inn, made;
};

TEST_F(DailyTargetsTest, ACycleStartsAtTheLoadAndTurnsOverAtTheGameDaysChange) {
    Template().targetCountExpression.SetFormula("8 + C");
    EntityDailyTargets& board = Board();
    ASSERT_EQ(board.Quests().size(), 8u);
    // The test's clock stands at noon: the cycle began at five this morning and ends at five tomorrow.
    EXPECT_EQ(board.StartTime(), Clocks::time() - 7 * 3600);
    EXPECT_EQ(board.LeftTime(), 17 * 3600);
    const QuestPtr first = board.Quests().front();
    const QuestPtr skippable = board.Quests().back();
    ASSERT_TRUE(skippable->IsSkipable);
    clock.Skip(17 * 3600 - 2);
    RunFor(1);
    EXPECT_EQ(board.Quests().front(), first);
    RunFor(2);
    ASSERT_EQ(board.Quests().size(), 9u);
    EXPECT_EQ(board.GeneratedPacksCount(), 2);
    EXPECT_EQ(board.LeftTime(), 86400 - 1);
    EXPECT_EQ(std::count(tasks->ActiveQuests.begin(), tasks->ActiveQuests.end(), skippable), 0);
}

TEST_F(DailyTargetsTest, OnlyALivePayableTargetIsCompleted) {
    const Engine::JsonObject record = Saved(2, R"({"n": 0, "c": "40"})");
    EntityDailyTargets& board = Board(&record);
    ASSERT_EQ(board.Quests().size(), 1u);
    const QuestPtr target = board.Quests().front();
    const double coins = Held(Coins);

    Put(Daisy, 1);
    Put(Daisy, 1, false);
    EXPECT_FALSE(board.QuestCanBeCompleted(target.get()));
    board.Complete(target);
    EXPECT_EQ(OnBoard(Daisy), 2);
    EXPECT_FALSE(target->IsComplete());

    Put(Daisy, 1);
    const QuestPtr stranger = target->Clone();
    board.Complete(stranger);
    EXPECT_EQ(Held(Coins), coins);

    board.Complete(target);
    EXPECT_TRUE(target->IsComplete());
    EXPECT_EQ(Held(Coins), coins + 40);
    EXPECT_EQ(OnBoard(Daisy), 1);  // the disabled one stays

    Put(Daisy, 2);
    board.Complete(target);
    EXPECT_EQ(Held(Coins), coins + 40);
    EXPECT_EQ(OnBoard(Daisy), 3);
}

TEST_F(DailyTargetsTest, TheFinalRewardEntersAFullStorageAndIsAnnounced) {
    ASSERT_TRUE(items->AddItem(Wood, 50));
    ASSERT_EQ(Barn().CurrentAmount(), 50);
    Engine::JsonObject record = Saved(1, "");
    EntityDailyTargets& board = Board(&record);
    int announced = 0;
    EntityDailyTargets::OnRewardTaken.Add(Engine::Key("test"), [&announced](const Item&) { ++announced; });
    Put(Daisy, 1);
    const double wood = Held(Wood);
    board.Complete(board.Quests().front());
    EXPECT_TRUE(board.FinalRewardOwed());
    RunFor(2);
    EXPECT_EQ(Held(Wood), wood + 10);
    EXPECT_EQ(announced, 1);  // the target had no reward line: only the final reward was announced
    EXPECT_FALSE(board.FinalRewardOwed());
}

TEST_F(DailyTargetsTest, AnOwedFinalRewardSurvivesASaveAndIsPaidAfterTheLoad) {
    Engine::JsonObject record = Saved(1, "");
    EntityDailyTargets& board = Board(&record);
    Put(Daisy, 1);
    board.Complete(board.Quests().front());
    const Engine::JsonObject saved = board.Serialize();
    const double wood = Held(Wood);
    // Quitting before the queued payment runs: the next run's notice board is loaded from the record.
    EntityDailyTargets& again = Board(&saved);
    EXPECT_TRUE(again.FinalRewardOwed());
    EXPECT_EQ(Held(Wood), wood);
    RunFor(2);
    EXPECT_EQ(Held(Wood), wood + 10);
    EXPECT_FALSE(again.Serialize().Has("fro"));
}

TEST_F(DailyTargetsTest, MissingPartsGiveNoTargetsAndNothingToComplete) {
    Template().taskDataId = 999;
    EXPECT_TRUE(Board().Quests().empty());
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& text) { return text.find("TaskData is null") != std::string::npos; }),
              errors.end());
    errors.clear();

    Template().taskDataId = (*TaskDatabase::Instance())["daily_targets"]->ID();
    Engine::JsonObject noList =
        *Engine::JsonObject::FromJson(R"({"t": )" + std::to_string(Clocks::time()) + R"(, "gp": 3})");
    EntityDailyTargets& restored = Board(&noList);
    EXPECT_EQ(restored.Quests().size(), 8u);  // the empty list of the save is replaced at the load's end
    EXPECT_EQ(restored.GeneratedPacksCount(), 4);

    Template().boardData = nullptr;
    const Engine::JsonObject record = Saved(1, R"({"n": 0, "c": "40"})");
    EntityDailyTargets& unboarded = Board(&record);
    Put(Daisy, 1);
    const double coins = Held(Coins);
    EXPECT_EQ(unboarded.LinkedBoard(), nullptr);
    EXPECT_FALSE(unboarded.QuestCanBeCompleted(unboarded.Quests().front().get()));
    unboarded.Complete(unboarded.Quests().front());
    unboarded.ShowHint(Item(Daisy, 1));
    EXPECT_EQ(Held(Coins), coins);
    EXPECT_EQ(OnBoard(Daisy), 1);
}

TEST_F(DailyTargetsTest, TheCycleWaitsForTheRepairAndStartsWithIt) {
    bool repaired = false;
    EntityDailyTargets::RepairedQuery = [&repaired](const EntityBase&) { return repaired; };
    EntityDailyTargets& board = Board();
    EXPECT_TRUE(board.Quests().empty());
    clock.Skip(2 * 86400);
    RunFor(1);
    EXPECT_TRUE(board.Quests().empty());
    repaired = true;
    EntityDailyTargets::OnRepaired.Raise(&board);
    EXPECT_EQ(board.Quests().size(), 8u);
    EXPECT_EQ(board.GeneratedPacksCount(), 1);
}

TEST_F(DailyTargetsTest, TheIndicatorFollowsTheEntitiesOfTheLatestLoad) {
    Engine::Node* mark = scene->CreateRoot("Indicator");
    auto* indicator = mark->AddComponent<UIDailyTargetIndicator>();
    EXPECT_FALSE(mark->ActiveSelf());  // no notice board yet
    const Engine::JsonObject daisies = Saved(2, "");
    Board(&daisies);
    Put(Daisy, 1);
    EXPECT_FALSE(mark->ActiveSelf());
    Put(Daisy, 1);
    EXPECT_TRUE(mark->ActiveSelf());
    // A later load replaces the notice board: the mark reads the new one's targets.
    const Engine::JsonObject many = Saved(3, "");
    EntityDailyTargets& again = Board(&many);
    EXPECT_EQ(indicator->Targets(), &again);
    EXPECT_FALSE(mark->ActiveSelf());
    Put(Daisy, 1);
    EXPECT_TRUE(mark->ActiveSelf());
    // Without the merge board the mark stays hidden.
    inn->Destroy(false, true);
    Player::OnLoadFinished.Raise(owner, false);
    EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
