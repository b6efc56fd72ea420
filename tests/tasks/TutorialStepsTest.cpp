/*
 * Covers steps that work without a player: permission to skip ad videos, vibration, and playing an
 * animation on targets. Sequences come from JSON content, are started by hand and end in a pause
 * step named Hold, which shows that the steps before it are through. The skip permission is kept
 * in static state shared by all tutorials, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "../platform/FakeDevice.h"
#include "engine/scene/SceneLoader.h"
#include "platform/services/Device.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"
#include "services/ads/AdsDravik.h"
#include "tasks/tutorial_steps/TutorialAdSteps.h"

namespace TasksTesting {
namespace {

using namespace Dravik;

// Steps that need no player: each sequence is built from content and run by hand.
class TutorialStepsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        AdsDravik::ResetStatics();
        TutorialActionSkipAds::users.clear();
    }
    void TearDown() override {
        TutorialActionSkipAds::users.clear();
        AdsDravik::ResetStatics();
        CoreFixture::TearDown();
    }
    TutorialBase* Sequence(std::string_view steps) {
        Engine::LoadContext loading("test");
        const std::string text = R"({"name": "Lesson", "TutorialBase": {}, "children": [)" + std::string(steps) +
                                 R"(, { "name": "Hold", "TutorialActionPause": {} }]})";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<TutorialBase>();
    }
};

TEST_F(TutorialStepsTest, SkippingVideosLastsWhileATutorialAllowsIt) {
    // Both steps run during Begin. The second asks for tag C, yet A stays the allowed one, because
    // the tutorial already holds a permission.
    TutorialBase* onlyA = Sequence(R"({ "name": "Skip", "TutorialActionSkipAds": { "AllowedTag": "A" } },
                                      { "name": "Again", "TutorialActionSkipAds": { "AllowedTag": "C" } })");
    // With no AllowedTag the permission covers any tag, which is why B becomes skippable once this
    // tutorial runs.
    TutorialBase* any = Sequence(R"({ "name": "Skip", "TutorialActionSkipAds": {} })");
    TutorialBase* stops = Sequence(R"({ "name": "Skip", "TutorialActionSkipAds": {} },
                                      { "name": "Stop", "TutorialActionSkipAds": { "IsSkipped": false } })");
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("B"));

    onlyA->Begin();
    EXPECT_TRUE(AdsDravik::IsVideoSkipEnabled("A"));
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("C")) << "a tutorial keeps the tag it asked first";
    any->Begin();
    EXPECT_TRUE(AdsDravik::IsVideoSkipEnabled("B"));
    any->Stop();
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("B")) << "the allowance ends with its tutorial";
    // Permissions are held per tutorial: ending the general one leaves the narrower one for A in
    // force.
    EXPECT_TRUE(AdsDravik::IsVideoSkipEnabled("A"));

    // By the end of Begin the second step has already withdrawn what the first one granted, so B
    // is refused although this tutorial is still running.
    stops->Begin();
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("B")) << "a disabling step ends its own tutorial's allowance";
    onlyA->Stop();
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("A"));
    EXPECT_TRUE(TutorialActionSkipAds::users.empty());

    // A tutorial destroyed while it allows skipping leaves nothing behind.
    TutorialBase* dropped = Sequence(R"({ "name": "Skip", "TutorialActionSkipAds": {} })");
    dropped->Begin();
    dropped->GetNode().Destroy();
    // Destroy is deferred, unlike DestroyNow, so a frame must pass before the permission can be
    // expected to be gone.
    Frame();
    EXPECT_FALSE(AdsDravik::IsVideoSkipEnabled("B"));
}

TEST_F(TutorialStepsTest, VibrationAsksTheDevice) {
    EXPECT_FALSE(Engine::Device::Current().HasVibrator()) << "the desktop has none";
    // The test keeps its own shared pointer to the fake, so it can read the vibration count after
    // the step has run.
    auto device = std::make_shared<Engine::Testing::FakeDevice>();
    device->vibrator = true;
    Engine::Device::SetCurrent(device);
    TutorialBase* root = Sequence(R"({ "name": "Buzz", "TutorialActionVibrate": {} })");
    root->Begin();
    EXPECT_EQ(device->vibrations, 1);
    EXPECT_EQ(root->Stage()->GetNode().Name(), "Hold");
    // The current device is global, so the desktop one is put back for the tests that follow.
    Engine::Device::SetCurrent(std::make_shared<Engine::DesktopDevice>());
}

TEST_F(TutorialStepsTest, PlayAnimWarnsAboutObjectsItCannotAnimate) {
    TutorialBase* root = Sequence(R"({ "name": "Anim", "TutorialActionPlayAnim": { "AnimationName": "wave" } })");
    root->UITargets().emplace_back(scene->CreateRoot("Signpost"));
    // An empty target next to one that cannot be animated: just the Signpost is reported, so the
    // error count is 1 and not 2, and the sequence moves on past both.
    root->UITargets().emplace_back();
    root->Begin();
    EXPECT_EQ(root->Stage()->GetNode().Name(), "Hold");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Signpost"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace TasksTesting
