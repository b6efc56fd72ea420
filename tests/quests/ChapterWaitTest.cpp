#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "items/PlayerItems.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestList.h"
#include "quests/stages/Tutorials.h"
#include "quests/ui/QuestButtonOverview.h"

namespace QuestsTesting {
namespace {

/// An act that waits until `count` wood is held, then for the claim.
std::string Keep(int count) {
    return R"([ { "name": "Act", "QuestActions": {}, "children": [ { "name": "Goal", "QuestLogicCollect":
               { "QuestKind": "Store", "Item": { "id": 4, "count": )" +
           std::to_string(count) + R"( } } }, { "name": "Claim", "QuestActionPutReward": {} } ] } ])";
}

// A chapter waiting on the chain "g" of two quests, with the tutorial registry ticking once a frame.
class ChapterWaitTest : public QuestsFixture {
protected:
    void SetUp() override {
        QuestsFixture::SetUp();
        Quests({{"chapter", R"([ { "name": "Act", "QuestActions": {}, "children": [
                   { "name": "All", "TutorialConditionWaitOnQuestGroupWasComplete": { "groupKey": "g" } },
                   { "name": "Claim", "QuestActionPutReward": {} } ] } ])"},
                {"a", Keep(1)},
                {"b", Keep(2)}});
    }
    void StartChains() {
        Start(R"([ { "Key": "chapters", "IgnoreCommonMaxCount": true, "quests": ["chapter"] },
                   { "Key": "g", "quests": ["a", "b"] } ])");
        owner->AddComponent<Dravik::Tutorials>(true);
        Frames(2);
        ASSERT_NE(Running("chapter"), nullptr);
        for (const auto& chain : manager->AllQuests())
            if (chain->Key == "g") group = chain.get();
        ASSERT_NE(group, nullptr);
    }
    /// The chapter's act has moved on to its claim.
    bool ChapterWaits() const {
        Dravik::QuestActionsOrder* chapter = Running("chapter");
        Dravik::QuestActions* act = chapter ? chapter->Active() : nullptr;
        Dravik::TutorialStage* stage = act ? act->Stage() : nullptr;
        return stage && stage->GetNode().Name() == "All";
    }

    Dravik::QuestManager::QuestList* group = nullptr;
};

TEST_F(ChapterWaitTest, QuestsRecordedCompleteWithoutAnnouncementStillEndTheWait) {
    StartChains();
    EXPECT_TRUE(ChapterWaits());
    // b is recorded complete as a level binding would, announcing nothing; a is then played through.
    group->MarkComplete(Quest("b"));
    Give(Wood, 1);
    Frames(2);
    std::vector<Dravik::Item> given;
    ASSERT_TRUE(manager->GetReward(Running("a"), &given));
    EXPECT_FALSE(ChapterWaits()) << "both quests of the chain are complete";
}

TEST_F(ChapterWaitTest, AChainCompletedInSilenceIsSeenOnTheNextFrame) {
    StartChains();
    group->MarkComplete(Quest("a"));
    group->MarkComplete(Quest("b"));
    EXPECT_TRUE(ChapterWaits());
    Frame();
    EXPECT_FALSE(ChapterWaits());
}

TEST_F(ChapterWaitTest, AChapterEndingWithoutAClaimPaysFromTheChapterWidget) {
    // As the game's chapters do: the chapter's last act is its closing, and its reward is paid as it ends.
    Quests({{"chapter", R"([ { "name": "Act", "QuestActions": {}, "children": [
               { "name": "All", "TutorialConditionWaitOnQuestGroupWasComplete": { "groupKey": "g" } } ] } ])"},
            {"a", Keep(1)},
            {"b", Keep(2)}},
           {{"chapter", R"("Reward": [ { "id": 1, "count": 10 } ])"}});
    StartChains();
    Engine::Node* widget = scene->CreateRoot("Chapter widget");
    widget->AddComponent<Dravik::QuestButtonOverview>();
    std::vector<Engine::Node*> sources;
    items->ItemUpdatedEventEnd.Add(Engine::Key("test"),
                                   [&sources](int32_t id, double, Engine::Node* source, Dravik::DisplayType, bool) {
                                       if (id == Gems) sources.push_back(source);
                                   });
    const double gems = Held(Gems);
    group->MarkComplete(Quest("a"));
    group->MarkComplete(Quest("b"));
    Frames(3);
    items->ItemUpdatedEventEnd.RemoveAll(Engine::Key("test"));
    EXPECT_EQ(Running("chapter"), nullptr);
    EXPECT_EQ(Held(Gems), gems + 10);
    EXPECT_EQ(sources, std::vector<Engine::Node*>{widget}) << "not from wherever the player last tapped";
}

}  // namespace
}  // namespace QuestsTesting
