/*
 * Moves a three-act quest forward by giving Wood and checks how unlocks, a waiting tutorial step
 * and plain conditions follow it. The goals look at the Wood held, so gifts add up: 1 opens the
 * second act, 3 the third, and 6 ends the quest. Unlocks are tied to the player by Init and
 * announce themselves through OnUnlocked, while plain conditions are asked through IsTrue.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "QuestsFixture.h"
#include "core/requests/Messages.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/conditions/QuestConditions.h"
#include "quests/quests/conditions/QuestUnlockConditions.h"
#include "quests/stages/TutorialBase.h"

namespace QuestsTesting {
namespace {

/// Three acts that wait for 1, 3 and 6 wood held.
const char* const ThreeActs =
    "[ { \"name\": \"One\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", \"QuestLogicCollect\": "
    "{ \"QuestKind\": \"Store\", \"Item\": { \"id\": 4, \"count\": 1 } } } ] },"
    "  { \"name\": \"Two\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", \"QuestLogicCollect\": "
    "{ \"QuestKind\": \"Store\", \"Item\": { \"id\": 4, \"count\": 3 } } } ] },"
    "  { \"name\": \"Three\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", \"QuestLogicCollect\": "
    "{ \"QuestKind\": \"Store\", \"Item\": { \"id\": 4, \"count\": 6 } } } ] } ]";

class QuestConditionsTest : public QuestsFixture {
protected:
    void SetUp() override {
        QuestsFixture::SetUp();
        Quests({{"acts", ThreeActs}});
    }
};

TEST_F(QuestConditionsTest, AStageUnlockOpensWhenItsActBeginsAndAnIndexPastTheActsStaysLocked) {
    Start();
    // Stage indexes count from 0, so 1 is the second act and the three acts end at 2. Index 7
    // matches none of them: Init reports an error and the unlock stays shut.
    Dravik::UnlockConditionQuestStage second, beyond;
    second.questID = 1;
    second.stageIndex = 1;
    beyond.questID = 1;
    beyond.stageIndex = 7;
    int unlocked = 0;
    second.OnUnlocked.Add(Engine::Key("test"), [&] { ++unlocked; });
    EXPECT_FALSE(second.Init(owner));
    EXPECT_FALSE(beyond.Init(owner));
    EXPECT_FALSE(errors.empty()) << "the act past the last one is reported";
    // Emptied so that the last check of the test sees only errors raised after this point.
    errors.clear();
    Give(Wood, 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(second.IsUnlocked());
    EXPECT_FALSE(beyond.IsUnlocked(true));
    // A restored quest already past the act unlocks at once.
    Restart();
    Dravik::UnlockConditionQuestStage again;
    again.questID = 1;
    again.stageIndex = 1;
    // Init returns the state at that moment. Here the act is already open, so the caller learns it
    // from the result and need not wait for OnUnlocked.
    EXPECT_TRUE(again.Init(owner));
    EXPECT_TRUE(errors.empty());
}

// Puts the step alone in a small tutorial, so the tutorial stops playing exactly when the step
// completes.
TEST_F(QuestConditionsTest, TheQuestStepCompletesAtItsActOrAtTheQuestsEnd) {
    Start();
    struct Case {
        int32_t stageIndex;
        bool completeBeforeEnd;
    };
    // Index 2 is the third act, which begins at 1 + 2 = 3 Wood, before the quest ends. With -1, or
    // with 9, which is past the last act, the step waits for the quest's completion at 6.
    for (const Case& c : {Case{-1, false}, Case{2, true}, Case{9, false}}) {
        SCOPED_TRACE(c.stageIndex);
        Engine::Node* node = scene->CreateRoot("Wait");
        auto* step = node->AddComponent<Dravik::TutorialConditionQuestComplete>();
        step->Quest = Quest("acts");
        step->stageIndex = c.stageIndex;
        auto* root = node->AddComponent<Dravik::TutorialBase>();
        root->Stages = {Engine::Ref<Dravik::TutorialStage>(step)};
        // Stages was filled by hand, so the links are refreshed before Begin.
        root->RefreshLinks();
        root->Begin();
        Give(Wood, 1);
        Give(Wood, 2);
        EXPECT_EQ(!root->IsPlaying(), c.completeBeforeEnd);
        Give(Wood, 3);
        EXPECT_FALSE(root->IsPlaying());
        EXPECT_TRUE(manager->IsComplete(Quest("acts")));
        errors.clear();
        // Rebuilds the fixture inside the test, so the next case starts without Wood and with the
        // quest incomplete. The last pass leaves a started fixture for the closing TearDown that
        // gtest runs.
        TearDown();
        SetUp();
        Start();
    }
}

TEST_F(QuestConditionsTest, EachQuestConditionFollowsItsQuestThroughBeginActsCompletionAndARestart) {
    struct Case {
        const char* name;
        // A factory and not a finished condition, because each row is built twice: before the
        // profile loads and again after the restart.
        std::function<std::unique_ptr<Dravik::Condition>()> make;
        std::array<bool, 4> expected;  // once begun, in the second act, once complete, after a restart
    };
    const auto begin = [](int32_t id) {
        auto c = std::make_unique<Dravik::SDK::ConditionQuestBegin>();
        c->QuestId = id;
        return c;
    };
    const auto complete = [](int32_t id) {
        auto c = std::make_unique<Dravik::SDK::ConditionQuestComplete>();
        c->QuestId = id;
        return c;
    };
    const auto playing = [](int32_t id) {
        auto c = std::make_unique<Dravik::SDK::ConditionQuestPlaying>();
        c->QuestId = id;
        return c;
    };
    const auto stage = [](int32_t id, int32_t index) {
        auto c = std::make_unique<Dravik::SDK::ConditionQuestStage>();
        c->QuestID = id;
        c->StageIndex = index;
        return c;
    };
    // Begun, complete and stage conditions stay true once reached, so "second act" still holds
    // after the quest has ended. Only "playing" falls back to false. Quest 40 is not in the list,
    // and its conditions stay false at all four moments.
    const std::vector<Case> cases = {
        {"begun", [&] { return begin(1); }, {true, true, true, true}},
        {"complete", [&] { return complete(1); }, {false, false, true, true}},
        {"playing", [&] { return playing(1); }, {true, true, false, false}},
        {"second act", [&] { return stage(1, 1); }, {false, true, true, true}},
        {"third act", [&] { return stage(1, 2); }, {false, false, true, true}},
        {"no such quest", [&] { return begin(40); }, {false, false, false, false}},
        {"no such quest's end", [&] { return complete(40); }, {false, false, false, false}},
    };
    std::vector<std::unique_ptr<Dravik::Condition>> conditions;
    const auto make = [&] {
        // Destroys the conditions of the previous round, so DeInit must have run on them before
        // this is called again.
        conditions.clear();
        for (const Case& c : cases) {
            conditions.push_back(c.make());
            conditions.back()->Init();
        }
    };
    const auto check = [&](size_t moment) {
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(conditions[i]->IsTrue(), cases[i].expected[moment]) << cases[i].name << " at moment " << moment;
    };
    // Made before the profile loads, the conditions see the quest begin.
    make();
    Start();
    check(0);
    Give(Wood, 1);
    check(1);
    // Brings the total to 6 in one gift. The second act's goal of 3 is met, and the third act then
    // finds its own 6 already held, so the quest ends without another gift.
    Give(Wood, 5);
    check(2);
    // Let go before the restart, so that the new set has to work out its answers from the loaded
    // profile alone, without having seen the quest begin or end.
    for (auto& condition : conditions) condition->DeInit();
    Restart();
    make();
    check(3);
    for (auto& condition : conditions) condition->DeInit();
}

TEST_F(QuestConditionsTest, AQuestUnlockWaitsForItsQuestAndNamesItWhenAsked) {
    Start();
    Dravik::UnlockConditionQuests sell;
    sell.QuestsComplete = {1};
    int unlocked = 0;
    std::vector<std::string> shown;
    sell.OnUnlocked.Add(Engine::Key("test"), [&] { ++unlocked; });
    Dravik::Messages::OnMessageShowRequested.Add(Engine::Key("test"),
                                                 [&](const std::string& text, float) { shown.push_back(text); });
    EXPECT_FALSE(sell.Init(owner));
    // Passing true asks the unlock to tell the player what is missing. The single message expected
    // below also shows that Init stayed silent.
    EXPECT_FALSE(sell.IsUnlocked(true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("quest_required"), std::string::npos);
    // Six Wood at once carries the quest through all three acts, yet OnUnlocked must fire just
    // once.
    Give(Wood, 6);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(sell.IsUnlocked());
    // The message event is static and its handler refers to the local list, so it must not outlive
    // the test.
    Dravik::Messages::OnMessageShowRequested.RemoveAll(Engine::Key("test"));
}

}  // namespace
}  // namespace QuestsTesting
