/*
 * Starts a one-act quest whose first step may abandon it, then checks whether the quest has ended
 * as complete or still runs. Tests that depend on the platform set it before the quest starts.
 */
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "core/config/CurrentBundle.h"

namespace QuestsTesting {
namespace {

// A one-act quest whose first step is the one under test, followed by a long wait.
class QuestAbandonTest : public QuestsFixture {
protected:
    void TearDown() override {
        // The platform is global and outlives the fixture, so it is put back here for the tests
        // that follow.
        Dravik::CurrentBundle::platform(Dravik::PlatformType::NONE);
        QuestsFixture::TearDown();
    }
    // The step is spliced in as a whole JSON object in front of the wait. The 50 seconds far
    // outlast the two frames, so a quest that has ended by then was ended by the step.
    void Play(const std::string& step) {
        Quests({{"only", R"([ { "name": "Act", "QuestActions": {}, "children": [ )" + step +
                             R"(, { "name": "Wait", "TutorialActionWait": { "Seconds": 50 } } ] } ])"}});
        Start();
        Frames(2);
    }
};

TEST_F(QuestAbandonTest, AbandonEndsTheQuestAsComplete) {
    Play(R"({ "name": "Abandon", "TutorialActionAbandon": {} })");
    EXPECT_EQ(Running("only"), nullptr);
    EXPECT_TRUE(manager->IsComplete(Quest("only")));
    EXPECT_EQ(completed, std::vector<std::string>{"only"});
}

TEST_F(QuestAbandonTest, SkipOnPlatformsAbandonsOnlyOnTheListedPlatforms) {
    Dravik::CurrentBundle::platform(Dravik::PlatformType::WIN);
    Play(R"({ "name": "Skip", "TutrorialActionSkipOnPlatform": { "platforms": ["IOS", "MAC"] } })");
    EXPECT_NE(Running("only"), nullptr);
    EXPECT_FALSE(manager->IsComplete(Quest("only")));
}

TEST_F(QuestAbandonTest, SkipOnPlatformsAbandonsOnItsPlatform) {
    Dravik::CurrentBundle::platform(Dravik::PlatformType::WIN);
    Play(R"({ "name": "Skip", "TutrorialActionSkipOnPlatform": { "platforms": ["IOS", "WIN"] } })");
    EXPECT_EQ(Running("only"), nullptr);
    EXPECT_TRUE(manager->IsComplete(Quest("only")));
}

}  // namespace
}  // namespace QuestsTesting
