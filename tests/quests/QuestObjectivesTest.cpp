/*
 * Checks what each kind of objective counts, what a claim takes and pays, and what survives a
 * restart. Quests are put together from JSON with an objective followed by a claim step, so a met
 * objective shows as a pending reward. Tests that loop over cases rebuild the fixture between
 * them, since held items and completed quests would carry over. The skip price is tested on a bare
 * objective without any quest.
 */
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "items/PlayerItems.h"
#include "player/PlayerData.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/quests/objectives/QuestLogicExtendStorage.h"

namespace QuestsTesting {
namespace {

using Dravik::QuestActions;

/// One act holding the objective, the claim and, when `hold`, a step that keeps the act going after the claim.
std::string Template(const std::string& objective, bool hold = false) {
    // The objective text is placed next to "name" inside the goal's braces, so it must be a bare
    // member such as the one Collect returns. With hold, a pause step follows the claim and the
    // act is still there to be examined once the reward is paid.
    return "[ { \"name\": \"Act\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", " + objective +
           " }, { \"name\": \"Claim\", \"QuestActionPutReward\": {} }" +
           (hold ? ", { \"name\": \"Hold\", \"TutorialActionPause\": {} }" : "") + " ] } ]";
}
std::string Collect(const std::string& kind, int32_t item, int count) {
    return "\"QuestLogicCollect\": { \"QuestKind\": \"" + kind + "\", \"Item\": { \"id\": " + std::to_string(item) +
           ", \"count\": " + std::to_string(count) + " } }";
}

class QuestObjectivesTest : public QuestsFixture {
protected:
    // Null when the quest "q" is not running or has no active act, for instance after a claim that
    // ended it.
    QuestActions* Act() const {
        Dravik::QuestActionsOrder* running = Running("q");
        return running ? running->Active() : nullptr;
    }
    bool Waiting() const { return !manager->GetRewardsPending().empty(); }
};

TEST_F(QuestObjectivesTest, EachKindCountsWhatItShould) {
    struct Case {
        const char* kind;
        int count;
        double heldBefore;
        std::vector<double> changes;  // a gain when positive, a loss when negative
        std::vector<bool> doneAfter;
    };
    // Collect adds up gains only: 2 + 3 = 5, with the loss of 4 and the 10 held before left out.
    // Spend adds up losses only: 1 + 2 = 3. Store follows the amount held: 6 - 1 + 5 = 10.
    const Case cases[] = {
        {"Collect", 5, 10, {2, -4, 3}, {false, false, true}},
        {"Spend", 3, 10, {-1, 5, -2}, {false, false, true}},
        {"Store", 10, 0, {6, -1, 5}, {false, false, true}},
        {"Store", 10, 10, {}, {}},
        {"Bring", 3, 0, {2, 1}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.count));
        Quests({{"q", Template(Collect(c.kind, Wood, c.count))}});
        // Set after SetUp and before Start, so the items are already held when the objective
        // begins.
        startItems = {{Wood, c.heldBefore}};
        Start();
        // The row without changes already holds the 10 it asks for, so its reward must be waiting
        // straight after the start.
        if (c.changes.empty()) {
            EXPECT_TRUE(Waiting());
        }
        for (size_t i = 0; i < c.changes.size(); ++i) {
            if (c.changes[i] > 0)
                Give(Wood, c.changes[i]);
            else
                Take(Wood, -c.changes[i]);
            EXPECT_EQ(Waiting(), c.doneAfter[i]) << "after change " << i;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(QuestObjectivesTest, ABroughtItemIsTakenAtTheClaimAndItsObjectiveStaysDone) {
    Quests({{"q", Template(Collect("Bring", Wood, 3), true)}}, {{"q", "\"Reward\": [ { \"id\": 0, \"count\": 20 } ]"}});
    Start();
    Give(Wood, 4);
    ASSERT_TRUE(manager->GetReward(Running("q")));
    // The claim takes the 3 asked for out of the 4 held, and the rest stays with the player. The
    // Coins go from 100 to 120.
    EXPECT_EQ(Held(Wood), 1);
    EXPECT_EQ(Held(Coins), 120);
    // The act goes on past the claim; the paid objective must not read as unfinished.
    ASSERT_NE(Act(), nullptr);
    EXPECT_TRUE(Act()->IsComplete());
}

// The reward must be neither lost nor paid twice when the game restarts between the upgrade and
// the claim. Both values of Level have to come through that.
TEST_F(QuestObjectivesTest, AnUpgradeCountedBeforeARestartStillLeadsToTheReward) {
    for (const char* level : {"-1", "1"}) {
        SCOPED_TRACE(level);
        Quests({{"q", Template(std::string("\"QuestLogicExtendStorage\": { \"StorageTag\": \"barn\", \"Level\": ") +
                               level + " }")}},
               {{"q", "\"Reward\": [ { \"id\": 1, \"count\": 5 } ]"}});
        Start();
        Dravik::Storage* barn = items->GetStorage(std::string_view("barn"));
        ASSERT_TRUE(items->TryUpgrade(*barn, nullptr, nullptr));
        ASSERT_TRUE(Waiting());
        Restart();
        EXPECT_FALSE(manager->IsComplete(Quest("q"))) << "abandoned without its reward";
        ASSERT_TRUE(Waiting()) << "asks for another upgrade";
        EXPECT_TRUE(manager->GetReward(Running("q")));
        // The player starts with 10 Gems and the reward adds 5 once, although the goal was met
        // both before and after the restart.
        EXPECT_EQ(Held(Gems), 15);
        TearDown();
        SetUp();
    }
}

TEST_F(QuestObjectivesTest, ADropObjectiveTakesItsItemsOnlyWhenItsActEnds) {
    const std::string drop =
        "\"QuestLogicGetDrop\": { \"Objectives\": [ { \"Koef\": 2 } ], \"PossibleItems\": [ { \"Item\": 4 } ], "
        "\"RewardPerItem\": [ { \"id\": 0, \"count\": 1.5 } ] }";
    Quests({{"q", Template(drop)}}, {{"q", "\"Reward\": [ { \"id\": 0, \"count\": 10 } ]"}});
    Start();
    Give(Wood, 1);
    // Switching quests off puts the quest away; the wood gathered so far stays.
    manager->IsEnabled(false);
    EXPECT_EQ(Held(Wood), 1);
    manager->IsEnabled(true);
    Give(Wood, 2);
    ASSERT_TRUE(Waiting());
    std::vector<Dravik::Item> reward = Act()->GetReward();
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0].Count(), 13);  // 10, and 1.5 for each of the 2 asked, rounded up
    ASSERT_TRUE(manager->GetReward(Running("q")));
    // 1 + 2 = 3 Wood were held and the objective asked for 2, so the claim takes 2 and leaves 1.
    EXPECT_EQ(Held(Wood), 1);
}

TEST_F(QuestObjectivesTest, ASkippedObjectiveStaysSkippedThroughASave) {
    Quests({{"q", Template(Collect("Collect", Wood, 5))}});
    Start();
    auto objectives = Act()->GetObjectives();
    ASSERT_EQ(objectives.size(), 1u);
    objectives[0].Skip();
    EXPECT_TRUE(Waiting());
    Restart();
    // Fetched again because the restart builds a new act, and the earlier objectives belong to the
    // old one.
    objectives = Act()->GetObjectives();
    EXPECT_TRUE(objectives[0].IsSkipped());
    // No Wood was ever given: a skipped objective reports its full 5 as progress.
    EXPECT_EQ(objectives[0].Progress(), 5);
    EXPECT_TRUE(Waiting());
}

// A quarter done leaves three quarters of the price, 100 * 3 / 4 = 75. With 1 of 3 done, 10 * 2 /
// 3 = 6.67 becomes 7. The price does not drop below 1, neither when nothing is missing nor when
// max is 0, where there is no share to work out.
TEST(QuestObjectiveModel, TheSkipPriceFollowsTheShareStillMissing) {
    struct Case {
        double progress, max;
        int32_t price, expected;
    };
    for (const Case& c : {Case{1, 4, 100, 75}, Case{4, 4, 100, 1}, Case{0, 0, 100, 1}, Case{1, 3, 10, 7}}) {
        Dravik::QuestActions::Objective objective(nullptr, "", c.progress, c.max);
        EXPECT_EQ(objective.ScalePrice(c.price), c.expected) << c.progress << "/" << c.max;
    }
}

}  // namespace
}  // namespace QuestsTesting
