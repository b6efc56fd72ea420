/*
 * Sends taps through the real chain and records who gets them: Tap feeds the input, the world's
 * update lets the event system ask the ray casters, and the button that wins adds its name to
 * `taps`. A collider behind the interface acts as the world and collects the taps that the
 * graphics let by. The canvases have to be prepared before a tap or a query, since no frame is
 * drawn here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/Describe.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Colliders.h"
#include "engine/render/cameras/InterfaceCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace {

/// A canvas ray caster that hides its hits while `blocking`, the way a tutorial swallows taps.
class BlockingRaycaster : public GraphicRaycaster {
    DESCRIBED(BlockingRaycaster, GraphicRaycaster)

public:
    bool blocking = true;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        GraphicRaycaster::Raycast(data, results);
        if (blocking) results.clear();
    }
};

DESCRIBE(BlockingRaycaster)
void BlockingRaycaster::Describe(Type<BlockingRaycaster>&) {}

class GraphicRaycasterTest : public UiScene {
protected:
    static constexpr IVec2 kScreen{108, 192};  // a tenth of the reference: one pixel is ten canvas units

    void SetUp() override {
        UiScene::SetUp();
        // The input is shared by the whole process, so it is reset before and after a test to keep
        // pointers from leaking into the next one.
        Input::Main().Reset();
        Input::Main().SetScreen(Vec2(kScreen), 160);
        Root().AddComponent<GraphicRaycaster>();
        Node* events = scene->CreateRoot("events");
        events->AddComponent<EventSystem>();
        SceneCamera::SetScreenSize(kScreen);
        events->AddComponent<WorldCamera>()->SetOrthographic(10);
        events->AddComponent<PhysicsRaycaster>();
        Node* ground = scene->CreateRoot("ground");
        ground->SetLocalPosition({0, 0, 5});
        // Far larger than the camera's view, so a tap that no graphic takes lands on it wherever
        // it falls.
        ground->AddComponent<BoxCollider>()->size = {100, 100, 1};
        ground->AddComponent<Button>()->onClick.Listeners().Add(Key("ground"), [this] { taps.push_back("ground"); });
    }
    void TearDown() override {
        UiScene::TearDown();
        Input::Main().Reset();
    }

    Graphic& Box(Node& parent, const std::string& name, Vec2 size, Vec2 at = {0, 0}) {
        return *AddRect(parent, name, size, at).GetNode().AddComponent<Graphic>();
    }
    Button& Clickable(Graphic& graphic) {
        auto* button = graphic.GetNode().AddComponent<Button>();
        const std::string name = graphic.GetNode().Name();
        // The name is captured by value because the local string is gone by the time the button is
        // clicked.
        button->onClick.Listeners().Add(Key(name), [this, name] { taps.push_back(name); });
        return *button;
    }
    void Prepare() {
        InterfaceCamera camera;
        camera.SetScreenSize(kScreen);
        // Lays the canvases out for the small screen, so that nodes added since the last tap are
        // in place when rays are cast.
        Canvas::PrepareAll(camera);
    }
    void Tap(Vec2 at) {
        Prepare();
        InputEvent down;
        down.type = InputEventType::PointerDown;
        down.position = at;
        InputEvent up = down;
        up.type = InputEventType::PointerUp;
        // Press and release go through separate updates, as they would in a real tap, so the event
        // system sees the pointer held before it is let go.
        for (const InputEvent& event : {down, up}) {
            Input::Main().Feed({event});
            World::Main().RunUpdate();
        }
    }

    std::vector<std::string> taps;
};

}  // namespace

TEST_F(GraphicRaycasterTest, GraphicsInFrontTakeTapsAndKeepThemFromTheWorld) {
    // Centred 760 units below the middle, 400 high: it spans -960 to -560, the lowest 400 of the
    // canvas's 1920 units.
    Graphic& bar = Box(Root(), "bar", {1080, 400}, {0, -760});  // the bottom 40 pixels
    Graphic& play = Box(bar.GetNode(), "play", {300, 200});
    Clickable(play);
    Graphic& label = Box(play.GetNode(), "label", {200, 100});
    label.SetRaycastTarget(false);

    // The first tap hits the label's spot, but the label takes no rays and the button under it is
    // clicked. The second meets just the bar, and the third is above the bar and reaches the
    // ground.
    Tap({54, 20});
    Tap({10, 20});
    Tap({54, 150});
    EXPECT_EQ(taps, (std::vector<std::string>{"play", "ground"})) << "the bar has no handler but covers the world";
    Prepare();
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverInterface({10, 20}));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverInterface({54, 150}));
}

TEST_F(GraphicRaycasterTest, ACanvasWithItsOwnRaycasterAnswersForItselfAndItsFilterHolds) {
    Graphic& window = Box(Root(), "window", {600, 600});
    Clickable(window);
    RectTransform& overlay = AddRect(Root(), "overlay", {1080, 1920});
    overlay.GetNode().AddComponent<Canvas>();
    auto* blocker = overlay.GetNode().AddComponent<BlockingRaycaster>();
    Clickable(Box(overlay.GetNode(), "hint", {200, 200}));

    // The screen's centre lies in both the window and the hint. The overlay's caster hides the
    // hint, and the root's caster leaves it to that canvas, so the window behind gets the tap.
    Tap({54, 96});
    EXPECT_EQ(taps, (std::vector<std::string>{"window"})) << "the filtered hint is seen by neither caster";
    blocker->blocking = false;
    Tap({54, 96});
    // With the filter off the hint is in front of the window and takes the tap alone.
    EXPECT_EQ(taps, (std::vector<std::string>{"window", "hint"}));
}
