/*
 * Runs tutorial steps that depend on ads and sound, in sequences parsed from JSON content as the
 * game's own data would be. Each sequence gets a final pause step named Hold, and a test learns
 * that the steps under test have completed by seeing the root arrive there.
 */
#include <gtest/gtest.h>

#include "../services/AdsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"

namespace TasksTesting {
namespace {

using namespace Dravik;

// The game's ads on test units, a loaded player and a sound manager; sequences are built from content.
class TutorialAdStepsTest : public AdsTesting::AdsFixture {
protected:
    TutorialBase* Sequence(std::string_view steps) {
        Engine::LoadContext loading("test");
        const std::string text = R"({"name": "Lesson", "TutorialBase": {}, "children": [)" + std::string(steps) +
                                 R"(, { "name": "Hold", "TutorialActionPause": {} }]})";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<TutorialBase>();
    }
    // The null check matters because a root without a current stage would otherwise be
    // dereferenced; such a root counts as not done.
    static bool Done(TutorialBase& root) { return root.Stage() && root.Stage()->GetNode().Name() == "Hold"; }
};

TEST_F(TutorialAdStepsTest, VideoLoadedWaitsUntilAVideoOfItsTagCanBeShown) {
    TutorialBase* root = Sequence(R"({ "name": "Ready", "TutorialConditionVideoLoaded": { "adTag": "energy" } })");
    root->Begin();
    EXPECT_FALSE(Done(*root)) << "no ads yet";
    StartAds();
    EXPECT_TRUE(Done(*root));
    // The first sequence began before the ads and had to wait for them; this one begins
    // afterwards, which covers the path where nothing is left to wait for.
    TutorialBase* again = Sequence(R"({ "name": "Ready", "TutorialConditionVideoLoaded": { "adTag": "energy" } })");
    again->Begin();
    EXPECT_TRUE(Done(*again)) << "a ready video completes it at once";
}

TEST_F(TutorialAdStepsTest, SfxMutesAndRestoresTheEffects) {
    TutorialBase* mute = Sequence(R"({ "name": "Mute", "TutorialActionSFX": { "MuteSFX": true } })");
    mute->Begin();
    EXPECT_EQ(Effects(), 0);
    // MuteSFX is left at its default here, and that default is what turns the effects back on,
    // from 0 to 1.
    TutorialBase* back = Sequence(R"({ "name": "Back", "TutorialActionSFX": { "Sound": "merge" } })");
    back->Begin();
    EXPECT_EQ(Effects(), 1);
    EXPECT_TRUE(Done(*back));
}

}  // namespace
}  // namespace TasksTesting
