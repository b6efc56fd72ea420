/*
 * Checks the data side of a room without playing it: how a sprite name splits into a slot, what
 * the lookups answer at their edges, and what the content check reports. The rooms are filled by
 * hand in memory, so the expected values follow from the numbers in the tests. The content check
 * starts from the sound room that SoundRoom fills and breaks it one way per case, so that room has
 * to pass the check itself before the broken ones prove anything.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.h"

namespace RoomsTesting {
namespace {

using Dravik::RoomData;
using Dravik::RoomItemGroup;
using State = RoomItemGroup::ItemState;

/// Item lists merge by the shipped item table.
class RoomDataTest : public RoomsFixture {};

TEST_F(RoomDataTest, SpriteNamesSplitIntoItemVariantAndPart) {
    struct Case {
        std::string sprite, item, variant, part;
    };
    for (const Case& c : std::vector<Case>{{"Sofa_Big_v2_part1", "sofa_big", "v2", "sofa_big_part1"},
                                           {"lamp_v1", "lamp", "v1", "lamp"},
                                           {"Old Chair_v3_p12", "old_chair", "v3", "old_chair_p12"},
                                           {"shelf_top_p2", "shelf_top", "error", "shelf_top_p2"}}) {
        SCOPED_TRACE(c.sprite);
        // The fixture's error list carries over between the cases, and the count below is meant
        // for one sprite.
        errors.clear();
        std::string variant;
        // The variant comes back through the second argument. Letters are lowered, a space becomes
        // an underscore and the variant is cut out, so "Old Chair_v3_p12" leaves item old_chair
        // and part old_chair_p12.
        const Dravik::RoomSlot slot(c.sprite, variant);
        EXPECT_EQ(slot.item, c.item);
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(slot.part, c.part);
        EXPECT_EQ(errors.size(), c.variant == "error" ? 1u : 0u);
    }
}

TEST_F(RoomDataTest, QueriesAnswerTheFirstMatchAndTheirEdgeCases) {
    RoomData room;
    room.defaultVariant = "v0";
    room.items = {{"lamp", {{"v0", {}, ""}}, ""}, {"sofa", {{"v0", {}, ""}, {"v1", {}, ""}, {"v2", {}, ""}}, ""}};
    // Ten stages make one stage worth 0.1 of progress, so the rewards at 5, 6 and 8 lie at 0.5,
    // 0.6 and 0.8.
    for (int i = 0; i < 10; ++i) room.stages.emplace_back("sofa", 1);
    room.rewards = {
        {5, {Dravik::Item(0, 1)}}, {6, {Dravik::Item(0, 2)}}, {8, {Dravik::Item(1, 1), Dravik::Item(0, 3)}}};
    EXPECT_EQ(room.GetMinorUpgrade("lamp"), "v0");
    EXPECT_EQ(room.GetMinorUpgrade("sofa"), "v1");
    // An item the room lacks gets the default variant, as does the lamp, which has no other look.
    EXPECT_EQ(room.GetMinorUpgrade("gone"), "v0");
    EXPECT_EQ(room.GetItemVariant("sofa", ""), nullptr);
    EXPECT_EQ(room.GetItemVariant("sofa", "v2")->name, "v2");
    EXPECT_EQ(room.GetReward(0.5f), &room.rewards[0].items);
    EXPECT_EQ(room.GetReward(0.65f), &room.rewards[1].items);
    // 0.7 is nominally 0.1 from both 0.6 and 0.8 and has to give the earlier reward, while 0.5
    // below gets nothing at that same distance, so a change of the float arithmetic can flip
    // either check.
    EXPECT_EQ(room.GetReward(0.7f), &room.rewards[1].items);
    room.rewards.erase(room.rewards.begin());
    EXPECT_EQ(room.GetReward(0.5f), nullptr) << "a reward at 6 of 10 lies exactly 0.1 from 0.5";
    // The rewards at 6 and 8 are left. Merged by item, id 0 counts 2 + 3 = 5 beside id 1; unmerged
    // they stay three entries.
    const std::vector<Dravik::Item> remaining = room.GetRemainingReward(5, true);
    ASSERT_EQ(remaining.size(), 2u);
    EXPECT_EQ(remaining[0].id(), 0);
    EXPECT_EQ(remaining[0].Count(), 5);
    EXPECT_EQ(room.GetRemainingReward(5, false).size(), 3u);

    RoomItemGroup group;
    EXPECT_TRUE(group.mainIcon().Empty());
    group.levels.resize(3);
    for (int i = 0; i < 3; ++i) group.levels[i].icon = Engine::SpriteHandle("items/icon" + std::to_string(i + 1));
    for (auto [index, icon] : std::vector<std::pair<int, std::string>>{
             {-2, "items/icon1"}, {0, "items/icon1"}, {2, "items/icon2"}, {9, "items/icon3"}}) {
        // The index counts levels from 1 and is held within the list: -2 and 0 give the first
        // icon, 9 the third.
        group.mainBubbleIndex = index;
        EXPECT_EQ(group.mainIcon().Path(), icon) << index;
    }
    Dravik::SlotEffects::AppearEffect effect;
    effect.effectOrder.resize(2);
    effect.effectOrder[0].duration = 0.3f;
    effect.effectOrder[1].duration = 0.5f;
    // The two steps make 0.8; the total has to come out 0.02 longer.
    EXPECT_FLOAT_EQ(effect.duration(), 0.82f);
}

/// A sound room: a repair, a choice with a free look, a cleared item that starts in the default look.
void SoundRoom(RoomData& room) {
    room.defaultVariant = "v0";
    room.slots.resize(2);
    room.slots[0].part = room.slots[0].item = "table";
    room.slots[1].part = room.slots[1].item = "rug";
    room.items = {
        {"table", {{"v0", {{"table", "table", "a", {0, 0, 0}, {1, 1}}}, ""}, {"v1", {}, ""}, {"v2", {}, ""}}, ""},
        {"rug", {{"v0", {}, ""}}, ""}};
    RoomItemGroup group;
    group.name = "table";
    group.itemList = {"table", "rug"};
    group.levels.resize(2);
    group.levels[0].itemStates = {{"table", State::Repaired, ""}, {"rug", State::Empty, ""}};
    group.levels[1].itemStates = {{"table", State::Upgraded, ""}};
    // With v2 locked and v0 the default, v1 is the one free look that keeps the choice at level 2
    // valid.
    group.lockedVariants = {{"v2", RoomItemGroup::LockType::video, {}}};
    room.itemGroups = {group};
    room.stages = {{"table", 1}, {"table", 2}};
    // A reward at 2 sits exactly on the limit, as the room has two stages.
    room.rewards = {{2, {}}};
}

TEST_F(RoomDataTest, TheContentCheckNamesEachBrokenRule) {
    {
        RoomData sound;
        SoundRoom(sound);
        // If the unbroken room reported anything, a case below could match a message its own
        // change did not cause.
        EXPECT_EQ(Dravik::RoomDatabase::RuleProblems(sound), std::vector<std::string>());
    }
    struct Case {
        const char* rule;
        std::function<void(RoomData&)> breakIt;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a stage needs its group", [](RoomData& r) { r.stages[0].name = "desk"; }, "stages/desk 1: no group"},
        {"a group is named like its main item", [](RoomData& r) { r.itemGroups[0].name = "desk"; },
         "itemGroups/desk: no item is named like the group"},
        {"itemList holds the group's item", [](RoomData& r) { r.itemGroups[0].itemList = {"rug"}; },
         "itemGroups/table: itemList does not hold"},
        {"a changed item has a non-default look",
         [](RoomData& r) {
             // The lock names v2, which the resize removes, so it goes too and the lack of a
             // second look is what gets reported.
             r.items[0].variants.resize(1);
             r.itemGroups[0].lockedVariants.clear();
         },
         "\"table\" has no variant but the default"},
        {"a choice has a free look",
         [](RoomData& r) {
             // Now v1 and v2 are both locked, which leaves the default alone without a lock.
             r.itemGroups[0].lockedVariants.push_back({"v1", {}, {}});
         },
         "level 2: a choice of looks without a free variant"},
        {"an emptied item starts in the default look", [](RoomData& r) { r.items[1].variants[0].name = "v5"; },
         "\"rug\" is emptied but has no default variant"},
        {"a part names a slot of the room", [](RoomData& r) { r.slots.pop_back(), r.slots[0].part = "desk"; },
         "names the slot \"table\""},
        {"a reward lies within the stages", [](RoomData& r) { r.rewards[0].stepCount = 3; },
         "a reward at 3 finished stages of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        RoomData room;
        SoundRoom(room);
        c.breakIt(room);
        const auto problems = Dravik::RoomDatabase::RuleProblems(room);
        ASSERT_FALSE(problems.empty());
        // The first message has to be the expected one, so the order of the checks matters:
        // renaming the group also leaves the stages without theirs, yet the group's own message
        // must come first.
        EXPECT_NE(problems.front().find(c.expected), std::string::npos) << problems.front();
    }
}

}  // namespace
}  // namespace RoomsTesting
