/*
 * Plays a chain of two quests through gathering, claiming, saving and restarting. A met goal puts
 * the quest among the manager's pending rewards; GetReward then pays it, which ends the quest and
 * lets the next one begin. The begun and completed lists record that order, and a restart saves
 * the profile and loads it again, so whatever a test still finds afterwards came through the save.
 */
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "core/scene/SceneData.h"
#include "items/PlayerItems.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/quests/objectives/QuestLogicCollect.h"

namespace QuestsTesting {
namespace {

using Dravik::QuestActionsOrder;

/// One act: gather `count` of an item, then wait for the player's claim.
std::string Gather(int32_t item, int count, const std::string& kind = "Collect") {
    // The claim step comes after the goal, so a met goal alone does not end the act; it waits
    // there until GetReward is called.
    return "[ { \"name\": \"Gather\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", "
           "\"QuestLogicCollect\": "
           "{ \"QuestKind\": \"" +
           kind + "\", \"Item\": { \"id\": " + std::to_string(item) + ", \"count\": " + std::to_string(count) +
           " } } }, { \"name\": \"Claim\", \"QuestActionPutReward\": {} } ] } ]";
}

class QuestChainTest : public QuestsFixture {
protected:
    void SetUp() override {
        QuestsFixture::SetUp();
        Quests({{"first", Gather(Wood, 5)}, {"second", Gather(Bread, 2)}},
               {{"first", "\"Reward\": [ { \"id\": 0, \"count\": 50 } ]"}});
    }
    // Gives -1 when the quest is not running or has no active act, which a test can tell apart
    // from a real progress of 0.
    double Progress(const std::string& quest) {
        QuestActionsOrder* running = Running(quest);
        if (!running || !running->Active()) return -1;
        return running->Active()->GetObjectives().at(0).Progress();
    }
};

TEST_F(QuestChainTest, AClaimPaysTheRewardOnceAndTheChainGoesOnToTheNextQuest) {
    Start();
    ASSERT_EQ(begun, std::vector<std::string>{"first"});
    Give(Wood, 2);
    EXPECT_TRUE(manager->GetRewardsPending().empty());
    // 2 + 3 reaches the 5 asked for. The reward is then pending but not yet paid.
    Give(Wood, 3);
    ASSERT_EQ(manager->GetRewardsPending().size(), 1u);

    std::vector<Dravik::Item> given;
    EXPECT_TRUE(manager->GetReward(Running("first"), &given));
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].Count(), 50);
    // The claim ended the quest; its end gives nothing more.
    EXPECT_EQ(Held(Coins), 150);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_TRUE(manager->IsComplete(Quest("first")));
    EXPECT_EQ(begun, (std::vector<std::string>{"first", "second"}));
    // The second quest has begun, but no Bread has been gathered, so there is nothing to claim and
    // the call returns false.
    EXPECT_FALSE(manager->GetReward(Running("second"), &given));
}

TEST_F(QuestChainTest, ARestartKeepsTheCountAndPaysNothingTwice) {
    Start();
    Give(Wood, 2);
    Restart();
    // The 2 comes from the save, so the 3 given next are enough to reach 5.
    EXPECT_EQ(Progress("first"), 2);
    Give(Wood, 3);
    ASSERT_EQ(manager->GetRewardsPending().size(), 1u);
    // Restarted while the reward waits: the act starts over, finds its goal met and waits for the claim again.
    Restart();
    ASSERT_EQ(manager->GetRewardsPending().size(), 1u);
    EXPECT_TRUE(manager->GetReward(Running("first")));
    Restart();
    EXPECT_EQ(Held(Coins), 150);
    EXPECT_TRUE(manager->IsComplete(Quest("first")));
    // The begun list starts afresh with each restart, so this shows that the last load picked up
    // "second" and did not begin "first" again.
    EXPECT_EQ(begun, std::vector<std::string>{"second"});
}

TEST_F(QuestChainTest, AQuestRestoredButNotBegunKeepsItsSavedStateThroughTheNextSave) {
    Start();
    Give(Wood, 2);
    // With quests off the restored quest waits in the chain's queue through a whole run and its save.
    questsOn = false;
    Restart();
    EXPECT_TRUE(begun.empty());
    // This save is written by a run in which the quest never began. The waiting quest has to pass
    // its loaded state on, or the count of 2 would be lost here.
    Restart();
    questsOn = true;
    Restart();
    EXPECT_EQ(Progress("first"), 2);
}

TEST_F(QuestChainTest, PendingQuestsWaitForConsentAndHoldTheChain) {
    // Replaces the quests from SetUp, which is possible because Start has not run yet. Only
    // "first" asks for consent.
    Quests({{"first", Gather(Wood, 1)}, {"second", Gather(Bread, 1)}}, {{"first", "\"UsePending\": true"}});
    std::vector<std::string> pending;
    Dravik::QuestManager::OnQuestPending.Add(Engine::Key("test"),
                                             [&](Dravik::QuestData* quest) { pending.push_back(quest->Name()); });
    Start();
    EXPECT_EQ(pending, std::vector<std::string>{"first"});
    EXPECT_TRUE(begun.empty());
    EXPECT_TRUE(manager->QuestPendingBegin());
    EXPECT_EQ(begun, std::vector<std::string>{"first"});
    // The consent has been used up and "second" still waits behind the running quest, so there is
    // nothing left to begin.
    EXPECT_FALSE(manager->QuestPendingBegin());
    // The event is static and the handler refers to the local list, so it must be removed before
    // the test returns.
    Dravik::QuestManager::OnQuestPending.RemoveAll(Engine::Key("test"));
}

TEST_F(QuestChainTest, ASaveWritesTheChainsAndTheCompletedQuests) {
    Start();
    Give(Wood, 5);
    manager->GetReward(Running("first"));
    const auto section = manager->Serialize();
    ASSERT_TRUE(section);
    // Compared as text, so a renamed or reordered key fails here. Quest 1 is the one just claimed,
    // and quest 2 is the one the chain has moved on to.
    EXPECT_EQ(section->ToJson(),
              "{\"qst\":{\"c\":[1],\"s\":[{\"s\":0,\"da\":[{\"d\":[{\"p\":0}],\"h\":102,\"l\":0}],\"_i\":2}]},"
              "\"_cmp\":[1]}");
}

TEST_F(QuestChainTest, TheShownScenesChainsLeaveWithItsDesignerData) {
    Start();
    Engine::Node* node = scene->CreateRoot("Town data");
    auto* data = node->AddComponent<Dravik::SceneData>();
    data->serializedData.Set("qst", *Engine::JsonValue::Parse("[ { \"Key\": \"town\", \"quests\": [\"second\"] } ]"));
    ASSERT_EQ(Dravik::SceneData::InstanceMain(), data);
    const auto shown = manager->SceneQuestGroups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Key, "town");
    // The next scene has no designer data: the town's chain must not play there.
    node->DestroyNow();
    EXPECT_EQ(Dravik::SceneData::InstanceMain(), nullptr);
    EXPECT_TRUE(manager->SceneQuestGroups().empty());
}

}  // namespace
}  // namespace QuestsTesting
