/*
 * Tests Button, Toggle and ToggleGroup as content sets them up: Build makes nodes from JSON, and
 * Tap sends pointer events through Input, the event system and a physics raycaster to the nodes'
 * box colliders. A Counter on the root node receives the calls, both those named in the JSON and
 * those added from code, and keeps the two apart. The camera shows 10 world units over 100 pixels,
 * so a widget at x = 3 is tapped at pixel 80.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Colliders.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

using namespace Engine;

namespace {

/// What content's calls reach.
class Counter : public Component {
    DESCRIBED(Counter, Component)

public:
    int clicks = 0;
    std::vector<bool> values;
    void Count() { ++clicks; }
    void Take(bool value) { values.push_back(value); }
    // Tally and TallyValue are not described to the type below, so the tests attach them from code
    // by member pointer, and codeCalls counts nothing but those.
    void Tally() { ++codeCalls; }
    void TallyValue(bool) { ++codeCalls; }
    int codeCalls = 0;
};

DESCRIBE(Counter)
void Counter::Describe(Type<Counter>& type) {
    // These names are what the JSON refers to, as in "@/Window.Count"; renaming one here breaks
    // the content strings in the tests.
    type.Method("Count", &Counter::Count);
    type.Method("Take", &Counter::Take);
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Main().Reset();
        Input::Main().SetScreen({100, 100}, 160);
        scene = &World::Main().CreateScene("widgets");
        Node* events = scene->CreateRoot("events");
        events->AddComponent<EventSystem>();
        SceneCamera::SetScreenSize({100, 100});
        // The 5 is half the height of the view: pixel 50 is world 0 and pixel 80 is world 3.
        events->AddComponent<WorldCamera>()->SetOrthographic(5);
        events->AddComponent<PhysicsRaycaster>();
    }
    void TearDown() override {
        World::Main().Clear();
        Input::Main().Reset();
    }

    // Errors in the JSON's components throw before anything is instantiated. The node returned is
    // a root of the world and lasts until TearDown clears it.
    Node* Build(const char* json) {
        LoadContext context("test");
        auto templ = SceneLoader::BuildTemplate(*JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        return World::Main().Instantiate(*templ);
    }

    void Frame(std::vector<InputEvent> events = {}) {
        Input::Main().Feed(events);
        World::Main().RunUpdate();
        World::Main().EndFrame();
    }
    void Tap(Vec2 at) {
        InputEvent down;
        down.type = InputEventType::PointerDown;
        down.position = at;
        // The release copies the press, so both are at the same point.
        InputEvent up = down;
        up.type = InputEventType::PointerUp;
        Frame({down});
        Frame({up});
    }

    Scene* scene = nullptr;
};

}  // namespace

TEST_F(WidgetTest, ButtonKeepsContentCallsThroughRemoveAllAndTakesTapsOnlyWhenUsable) {
    // Play sits at z 5 - 4 = 1, in front of Card at z 5, and both are centred on pixel (50, 50).
    // Card's own button has one call and Play's has the same call twice, so the count tells which
    // of them took a tap.
    Node* root = Build(R"({"name": "Window", "Counter": {}, "children": [
        {"name": "Card", "position": [0, 0, 5], "BoxCollider": {"size": [4, 4, 1]},
         "Button": {"onClick": "@/Window.Count"}, "children": [
            {"name": "Play", "position": [0, 0, -4], "BoxCollider": {"size": [2, 2, 1]},
             "Button": {"onClick": ["@/Window.Count", "@/Window.Count"]}}]}]})");
    auto* counter = root->GetComponent<Counter>();
    auto* play = root->Find("Card/Play")->GetComponent<Button>();
    std::vector<SelectableState> states;
    play->OnStateChanged.Add(Key("test"), [&](SelectableState s) { states.push_back(s); });
    play->onClick.Listeners().Add(counter, &Counter::Tally);

    Tap({50, 50});
    // Play's two calls and none from Card, which would have made 3.
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(counter->codeCalls, 1);
    // The pointer is still over the button after the release, so it goes back to Hovered.
    EXPECT_EQ(states, (std::vector<SelectableState>{SelectableState::Hovered, SelectableState::Pressed,
                                                    SelectableState::Hovered}));

    play->onClick.RemoveAllListeners();
    Tap({50, 50});
    EXPECT_EQ(counter->clicks, 4) << "content's calls survive removing code's listeners";
    EXPECT_EQ(counter->codeCalls, 1);

    play->SetInteractable(false);
    EXPECT_EQ(play->State(), SelectableState::Disabled);
    Tap({50, 50});
    EXPECT_EQ(counter->clicks, 4) << "a button that is not interactable takes the tap and does nothing";
    play->SetEnabled(false);
    Tap({50, 50});
    // Card's single call takes the count from 4 to 5.
    EXPECT_EQ(counter->clicks, 5) << "a disabled button component lets the tap through to its parent chain";
}

TEST_F(WidgetTest, TogglesInAGroupStayExclusiveAndTellTheirListeners) {
    // Sound is listed first and has a Check node as its graphic, which is active just while the
    // toggle is on. Both toggles report to the same Take, so values holds their changes in one
    // sequence.
    Node* root = Build(R"({"name": "Settings", "Counter": {}, "ToggleGroup": {}, "children": [
        {"name": "Sound", "position": [-3, 0, 1], "BoxCollider": {}, "children": [{"name": "Check"}],
         "Toggle": {"group": "@/Settings", "graphic": "@Check", "onValueChanged": "@/Settings.Take"}},
        {"name": "Music", "position": [3, 0, 1], "BoxCollider": {},
         "Toggle": {"group": "@/Settings", "onValueChanged": "@/Settings.Take"}}]})");
    auto* counter = root->GetComponent<Counter>();
    auto* group = root->GetComponent<ToggleGroup>();
    auto* sound = root->Find("Sound")->GetComponent<Toggle>();
    auto* music = root->Find("Music")->GetComponent<Toggle>();
    // A frame without input gives the group the update in which it turns Sound on.
    Frame();
    EXPECT_EQ(group->ActiveToggle(), sound) << "a group that may not be empty turns its first toggle on";
    EXPECT_TRUE(root->Find("Sound/Check")->ActiveSelf());

    Tap({80, 50});
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(root->Find("Sound/Check")->ActiveSelf());
    Tap({80, 50});
    EXPECT_TRUE(music->IsOn()) << "the last toggle on stays on";
    // Sound on at the start, then Sound off and Music on from the first tap. The second tap adds
    // nothing.
    EXPECT_EQ(counter->values, (std::vector<bool>{true, false, true}));

    group->allowSwitchOff = true;
    music->onValueChanged.Listeners().Add(counter, &Counter::TallyValue);
    // Removes TallyValue but leaves the JSON's call to Take, which adds the fourth value when the
    // tap turns Music off.
    music->onValueChanged.RemoveAllListeners();
    Tap({80, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(counter->codeCalls, 0);
    sound->SetIsOnWithoutNotify(true);
    // Still four, as the silent setter reports nothing.
    EXPECT_EQ(counter->values.size(), 4u);
}
