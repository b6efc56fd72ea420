/*
 * Checks how a ModeSwitcher applies its default state and its modes to a small badge scene. SetUp
 * loads the scene from JSON, with a CallCounter to count raised events and a listener that records
 * requested sounds; the tests then call Mode and look at the objects, the counts and the sounds.
 * Switches take effect within the call, so no test runs a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/FrameStepper.h"
#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "engine/anim/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "player/Player.h"
#include "visuals/switchers/SwitchActions.h"
#include "visuals/switchers/SwitchKinds.h"

namespace Dravik {
namespace {

/// Counts the content calls it receives.
class CallCounter : public Engine::Component {
    // The type is described so that the scene's JSON can create it by name, and Count is
    // registered so that "@/Badge.Count" can be bound as an event target.
    DESCRIBED(CallCounter, Engine::Component)

public:
    void Count() { ++calls; }
    int calls = 0;
};

DESCRIBE(CallCounter)
void CallCounter::Describe(Engine::Type<CallCounter>& type) { type.Method("Count", &CallCounter::Count); }

class SwitchKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this fixture, so it is added under a key of its own by which
        // TearDown can take it off before the fixture is gone.
        AudioController::OnAudioRequested2D.Add(Engine::Key("switch test"),
                                                [this](const std::string& id, float) { sounds.push_back(id); });
        frames.Write("scenes/switch.json", R"({"objects": [
            {"name": "Badge", "CallCounter": {},
             "ModeSwitcher": {
                "DefaultState": {"Data": [
                    {"class": "SwitchObjects", "Objects": ["@/Badge/Lock", "@/Badge/Star"]},
                    {"class": "SwitchComponents", "Сomponents": ["@/Badge/Icon:TweenScale"]},
                    {"class": "SwitchPlaySound", "sound": "tap"}]},
                "ModeObjects": [
                    {"ModeName": "locked", "Data": [
                        {"class": "SwitchObjects", "Objects": ["@/Badge/Lock"]},
                        {"class": "SwitchColor", "Graphic": "@/Badge/Icon:SpriteRenderer", "Color": [0.5, 0.5, 0.5, 1]},
                        {"class": "ModeSwitcherEvent", "OnMode": "@/Badge.Count"}]},
                    {"ModeName": "open", "Data": [
                        {"class": "SwitchObjects", "Objects": ["@/Badge/Star"]},
                        {"class": "SwitchComponents", "Сomponents": ["@/Badge/Icon:TweenScale"]},
                        {"class": "ModeSwitcherEvent", "OnMode": "@/Badge.Count", "IsSoft": true}]}]},
             "children": [
                {"name": "Lock"}, {"name": "Star"},
                {"name": "Icon", "SpriteRenderer": {}, "TweenScale": {"enabled": false}}]}
        ]})");
        Engine::Scene& scene = Engine::SceneManager::Load("switch");
        badge = scene.Find("Badge");
        switcher = badge->GetComponent<ModeSwitcher>();
        counter = badge->GetComponent<CallCounter>();
    }
    void TearDown() override { AudioController::OnAudioRequested2D.RemoveAll(Engine::Key("switch test")); }

    // Reads the node's own active flag, the one SwitchObjects sets, whatever its parents' state.
    // The path must exist, since the result of Find is used unchecked.
    bool Shown(const char* path) const { return badge->Find(path)->ActiveSelf(); }

    Engine::FrameStepper frames;
    Engine::Node* badge = nullptr;
    ModeSwitcher* switcher = nullptr;
    CallCounter* counter = nullptr;
    std::vector<std::string> sounds;
};

// "open" lists Star and the tween, "locked" only Lock. What a mode leaves out must fall back to
// the default, so after the second switch Star is hidden and the tween disabled, although "locked"
// names neither.
TEST_F(SwitchKindsTest, ModesShowTheirOwnObjectsOverTheDefaults) {
    switcher->Mode(1);
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_TRUE(Shown("Star"));
    EXPECT_TRUE(badge->Find("Icon")->GetComponent<Engine::TweenScale>()->Enabled());
    switcher->ResetMode();
    switcher->Mode(0);
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_FALSE(Shown("Star"));
    EXPECT_FALSE(badge->Find("Icon")->GetComponent<Engine::TweenScale>()->Enabled());
    EXPECT_FLOAT_EQ(badge->Find("Icon")->GetComponent<Engine::SpriteRenderer>()->GetColor().r, 0.5f);
    EXPECT_EQ(sounds, (std::vector<std::string>{"tap", "tap"}));  // the default state plays on every full refresh
}

TEST_F(SwitchKindsTest, RepeatsRaiseOnlySoftEventsAndChangeNoObject) {
    // After ResetMode the next Mode is a full refresh, so the first Mode(0) raises the event and
    // the second is a repeat.
    switcher->ResetMode();
    switcher->Mode(0);
    switcher->Mode(0);
    EXPECT_EQ(counter->calls, 1);
    // Lock is hidden by hand to show that a repeat touches no object: a full refresh of mode 0
    // would show it again.
    badge->Find("Lock")->SetActive(false);
    switcher->Mode(0);
    EXPECT_FALSE(Shown("Lock"));
    switcher->Mode(1);
    switcher->Mode(1);
    // One call came from "locked", which is not soft and stays silent on repeats. "open" is soft
    // and adds two, one for the change and one for the repeat.
    EXPECT_EQ(counter->calls, 3);
    // The default state's sound is not repeated either: two real changes make two sounds.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(SwitchKindsTest, DefaultsAreBuiltFromTheModes) {
    ISwitchData::List all;
    for (const auto& mode : switcher->ModeObjects) all.insert(all.end(), mode.Data.begin(), mode.Data.end());
    // GetDefaults gets the data of both modes, of mixed kinds, and merges the objects of its own
    // kind: Lock from one and Star from the other become a single entry, equal to the scene's
    // default.
    const auto objects = SwitchObjects().GetDefaults(all);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0]->Equals(switcher->DefaultState.Data[0].get()));
    auto* icon = badge->Find("Icon")->GetComponent<Engine::SpriteRenderer>();
    // The modes ask for 0.5, so a red of 0.25 on the icon shows that the default comes from the
    // target and not from the mode's data.
    icon->SetColor({0.25f, 1, 1, 1});
    const auto colors = SwitchColor().GetDefaults(all);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<SwitchColor&>(*colors[0]).Color.r, 0.25f);  // captures what the target shows
    EXPECT_FALSE(colors[0]->Equals(objects[0].get()));
}

TEST_F(SwitchKindsTest, RefreshOnEnableWaitsForTheProfile) {
    // The profile's state is static, so it is reset before the test and again at its end, to keep
    // the loaded phase from reaching other tests.
    Player::ResetStatics();
    auto* player = badge->GetScene()->CreateRoot("Player")->AddComponent<Player>();
    switcher->ResetMode();
    switcher->Mode(1);
    auto* refresher = badge->AddComponent<ModeSwitherRefreshOnEnable>();
    // Hidden by hand as a marker: Star belongs to the current mode 1, so it comes back when a
    // refresh really runs.
    badge->Find("Star")->SetActive(false);
    player->LoadingPhase = Player::LoadPhase::Success;
    refresher->Refresh();  // enabled before the profile loaded: inert until enabled again
    EXPECT_FALSE(Shown("Star"));
    refresher->SetEnabled(false);
    refresher->SetEnabled(true);
    // The mode has not changed, yet Star is shown again, so enabling after the profile has loaded
    // applies the state in full instead of treating it as a repeat.
    EXPECT_TRUE(Shown("Star"));
    Player::ResetStatics();
}

}  // namespace
}  // namespace Dravik
