/*
 * Checks that a step which keeps the "Main" part of the interface hides the others while its
 * sequence runs, and that stopping the sequence brings them back. The fixture resets the static
 * interface state and the list of active tutorials around each test, since both outlive the scene.
 */
#include "tasks/tutorial_steps/TutorialActionMainUI.h"

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "gui/GUIManager.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"

namespace Dravik {
namespace {

class TutorialActionMainUITest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        GUIManager::ResetStatics();
        TutorialBase::Active.clear();
        scene->CreateRoot("GUI")->AddComponent<GUIManager>();
        Frames(2);
    }
    void TearDown() override {
        TutorialBase::Active.clear();
        CoreFixture::TearDown();
        GUIManager::ResetStatics();
    }
};

TEST_F(TutorialActionMainUITest, HidesTheOtherPartsUntilTheSequenceStops) {
    Engine::Node* node = scene->CreateRoot("Intro");
    // The node stays inactive while the fields are filled and the root is added last, so
    // activation meets a complete sequence.
    node->SetActive(false);
    auto* step = node->AddChild("Hide")->AddComponent<TutorialActionMainUI>();
    step->parts = {"Main"};
    // The wait holds the sequence open after Begin, so the hiding can be observed before Stop.
    node->AddChild("Wait")->AddComponent<TutorialActionWait>()->Seconds = 5;
    auto* root = node->AddComponent<TutorialBase>();
    node->SetActive(true);
    EXPECT_EQ(step->GetPartsLabel(), "Remaining Parts");

    root->Begin();
    EXPECT_TRUE(GUIManager::IsUIHidden("Bubbles"));
    EXPECT_FALSE(GUIManager::IsUIHidden("Main"));
    root->Stop();
    EXPECT_FALSE(GUIManager::IsAnyUIHidden()) << "the parts return when the sequence stops";
}

}  // namespace
}  // namespace Dravik
