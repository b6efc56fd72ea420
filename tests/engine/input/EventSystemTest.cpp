/*
 * Feeds made-up pointer events through the input, the event system and ray casters, and checks
 * which handlers are called and in what order. Handlers on test nodes append "name.event" to one
 * shared journal, which the tests compare with an expected list. Boxes are placed by screen pixel
 * in front of an orthographic camera, and a ray caster over plain rectangles plays the part of the
 * interface. One call of the frame helper feeds its events, updates the world and closes the
 * frame, so a press and a release can fall in the same frame or in separate ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Colliders.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

// Shared by the handlers of all nodes, so its order is the order of delivery across objects. It
// outlives a test, hence the clearing in SetUp.
std::vector<std::string> journal;

/// Takes every pointer event and writes it down as "name.event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
    DESCRIBED(Recorder, Component)

public:
    bool takesDrags = true;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { journal.push_back(GetNode().Name() + "." + what); }
};

/// Only takes presses and clicks, like a button.
class Tapper : public Component, public IPointerDownHandler, public IPointerClickHandler {
    DESCRIBED(Tapper, Component)

public:
    void OnPointerDown(PointerEventData&) override { journal.push_back(GetNode().Name() + ".down"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(GetNode().Name() + ".click"); }
};

/// An interface ray caster over screen rectangles, drawn in list order (later in front).
class PanelRaycaster : public Raycaster {
    DESCRIBED(PanelRaycaster, Raycaster)

public:
    struct Panel {
        Rect rect;
        Ref<Node> node;
    };
    // The index in this list becomes the depth of the hit.
    std::vector<Panel> panels;

    // Ranks these hits before those in the world, whatever their distance from the camera.
    bool IsInterface() const override { return true; }
    // Adds hits for all panels under the point, not just the front one; choosing among them by
    // depth is left to the event system.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        for (size_t i = 0; i < panels.size(); ++i) {
            if (!panels[i].rect.Contains(data.position)) continue;
            RaycastResult& result = results.emplace_back();
            result.node = panels[i].node;
            result.depth = static_cast<int>(i);
        }
    }
};

/// Filters its base's hits: nodes named "blocked" are not seen.
class FilteringRaycaster : public PanelRaycaster {
    DESCRIBED(FilteringRaycaster, PanelRaycaster)

public:
    // The base has to run first, since the filter works on the hits it adds. It reads the name of
    // each hit's node, so a panel under the point needs a live node.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        PanelRaycaster::Raycast(data, results);
        std::erase_if(results, [](const RaycastResult& r) { return r.node->Name() == "blocked"; });
    }
};

DESCRIBE(Recorder)
void Recorder::Describe(Type<Recorder>&) {}
DESCRIBE(Tapper)
void Tapper::Describe(Type<Tapper>&) {}
DESCRIBE(PanelRaycaster)
void PanelRaycaster::Describe(Type<PanelRaycaster>&) {}
DESCRIBE(FilteringRaycaster)
void FilteringRaycaster::Describe(Type<FilteringRaycaster>&) {}

// Touch 0 is the pointer that keeps hovering after a release, as a mouse does; the list test uses
// 1 for a finger.
InputEvent Pointer(InputEventType type, Vec2 position, int touchId = 0) {
    InputEvent event;
    event.type = type;
    event.position = position;
    event.touchId = touchId;
    return event;
}

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Input::Main().Reset();
        // At 160 dpi one threshold unit is one pixel, so a drag starts after 10 pixels unless a
        // test sets another density.
        Input::Main().SetScreen({100, 100}, 160);
        scene = &World::Main().CreateScene("input");
        Node* root = scene->CreateRoot("events");
        system = root->AddComponent<EventSystem>();
        // Ten pixels per world unit; the screen's centre looks down +z through the origin.
        SceneCamera::SetScreenSize({100, 100});
        // Half the view height is 5 units, so 100 pixels show 10 units.
        root->AddComponent<WorldCamera>()->SetOrthographic(5);
        root->AddComponent<PhysicsRaycaster>();
    }
    // The world goes first, so that its components are gone before the input they read is reset.
    void TearDown() override {
        World::Main().Clear();
        Input::Main().Reset();
    }

    /// A square box, `side` pixels wide on screen, centred at the screen point, `depth` units away.
    Node* Box(const std::string& name, Vec2 screen, float depth, Node* parent = nullptr, float side = 20) {
        Node* node = parent ? parent->AddChild(name) : scene->CreateRoot(name);
        // Pixel (80, 50) becomes x = (80 - 50) / 10 = 3, y = 0. The world position is set after
        // parenting, so the parent's own place does not shift the box.
        node->SetWorldPosition({(screen.x - 50) / 10, (screen.y - 50) / 10, depth});
        // A side of 20 pixels gives 2 units. The box is 1 unit thick, so its front face lies half
        // a unit nearer than `depth`.
        node->AddComponent<BoxCollider>()->size = {side / 10, side / 10, 1};
        return node;
    }

    // The events must be fed before the update, which is when the event system handles them.
    void Frame(std::vector<InputEvent> events) {
        Input::Main().Feed(events);
        World::Main().RunUpdate();
        World::Main().EndFrame();
    }
    // Press and release go into separate frames, as they would with a real finger.
    void Tap(Vec2 at, Vec2 releaseAt) {
        Frame({Pointer(InputEventType::PointerDown, at)});
        Frame({Pointer(InputEventType::PointerUp, releaseAt)});
    }
    void Tap(Vec2 at) { Tap(at, at); }

    Scene* scene = nullptr;
    EventSystem* system = nullptr;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, TapsBubbleToTheFirstHandlerAndOnlyTheFrontObjectIsTapped) {
    Node* panel = Box("panel", {50, 50}, 5);
    panel->AddComponent<Tapper>();
    Box("icon", {50, 50}, 4, panel);  // no handler of its own: its press goes to the panel
    Node* covered = Box("covered", {80, 50}, 9);
    covered->AddComponent<Tapper>();
    // Stands at depth 3 before the covered box at 9 and has no handler, neither itself nor above
    // it.
    Node* cover = Box("cover", {80, 50}, 3);
    Tap({50, 50});
    Tap({80, 50});
    EXPECT_EQ(journal, (Journal{"panel.down", "panel.click"})) << "a cover without handlers still takes the tap";
    EXPECT_EQ(system->PressTargetAt({50, 50}), panel) << "what a tap would reach, found without tapping";
    // The front hit decides: the search goes up through its parents and does not go on to the box
    // behind.
    EXPECT_EQ(system->PressTargetAt({80, 50}), nullptr);
    EXPECT_EQ(system->PressTargetAt({5, 95}), nullptr);

    journal.clear();
    // Gives the cover a handler that is switched off and then a parent that has a working one. The
    // press has to skip the first and reach the second.
    cover->AddComponent<Tapper>()->SetEnabled(false);
    cover->SetParent(covered);
    Tap({80, 50});
    EXPECT_EQ(journal, (Journal{"covered.down", "covered.click"}))
        << "hits in front go first; a disabled handler passes the event up to its parent";
    EXPECT_EQ(system->PressTargetAt({80, 50}), covered);

    journal.clear();
    scene->CreateRoot("second")->AddComponent<EventSystem>();
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"panel.down", "panel.click"})) << "a second event system does not double the events";
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    Box("a", {20, 50}, 5)->AddComponent<Recorder>();
    Box("b", {80, 50}, 5)->AddComponent<Recorder>();
    Input::Main().SetScreen({100, 100}, 1600);  // a dense screen: the 10-unit threshold is 100 pixels
    Frame({Pointer(InputEventType::PointerDown, {20, 50})});
    // Moves 60 pixels, less than the threshold of 100, so no drag begins although the recorder
    // would accept one.
    Frame({Pointer(InputEventType::PointerMove, {80, 50})});
    Frame({Pointer(InputEventType::PointerUp, {80, 50})});
    // The release goes to the pressed object even though the pointer is over the other one, and
    // neither of them gets a click.
    EXPECT_EQ(journal, (Journal{"a.enter", "a.down", "a.exit", "b.enter", "a.up"}));
    EXPECT_FALSE(system->Pointer(0)->pointerPress);

    journal.clear();
    // No enter is expected here, because the pointer is still over "b" from the release before.
    Frame({Pointer(InputEventType::PointerDown, {80, 50})});
    // Losing focus ends the press as a release would, and also ends the hover, hence the exit.
    Frame({Pointer(InputEventType::FocusLost, {})});
    EXPECT_EQ(journal, (Journal{"b.down", "b.up", "b.exit"})) << "losing focus mid-press is no click";
}

TEST_F(EventSystemTest, ThresholdScalesWithDensityAndADragIsNeverAClick) {
    // 80 pixels wide, it spans 10 to 90, so the longest move of 21 stays on it and no exit gets
    // into the journal.
    Node* list = Box("list", {50, 50}, 5, nullptr, 80);
    list->AddComponent<Recorder>();
    struct Case {
        float dpi;
        // Distance moved in pixels, along x.
        float move;
        bool drags;
    };
    // 10 units of 1/160 inch: 10 pixels at 160 dpi, 20 at 320.
    for (const Case c : {Case{160, 9, false}, Case{160, 10, true}, Case{320, 15, false}, Case{320, 21, true}}) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.move << " px");
        journal.clear();
        Input::Main().SetScreen({100, 100}, c.dpi);
        Frame({Pointer(InputEventType::PointerDown, {50, 50})});
        // Two moves in one frame must give two drag events, so moves are not merged. In the case
        // of exactly 10 pixels the first move already starts the drag, so reaching the threshold
        // is enough.
        Frame({Pointer(InputEventType::PointerMove, {50 + c.move, 50}),
               Pointer(InputEventType::PointerMove, {50 + c.move, 51})});
        // Releases at the starting point: having dragged rules out a click even when the pointer
        // comes back.
        Frame({Pointer(InputEventType::PointerUp, {50, 50})});
        // The release is reported before the end of the drag.
        const Journal drag{"list.down", "list.begin", "list.drag", "list.drag", "list.up", "list.end"};
        const Journal tap{"list.down", "list.up", "list.click"};
        // The first frame's enter happens only once: the mouse keeps hovering between cases.
        if (!journal.empty() && journal.front() == "list.enter") journal.erase(journal.begin());
        EXPECT_EQ(journal, c.drags ? drag : tap);
    }
}

TEST_F(EventSystemTest, DraggingAListReleasesTheButtonPressedInIt) {
    Node* list = Box("list", {50, 50}, 6, nullptr, 80);
    list->AddComponent<Recorder>();
    // The row lies in front of the list and is its child. It handles presses but not drags.
    Node* row = Box("row", {50, 50}, 5, list);
    row->AddComponent<Tapper>();
    Frame({Pointer(InputEventType::PointerDown, {50, 50}, 1)});
    // One touch can have two targets: the press stops at the row, while the drag goes up to the
    // first parent that handles drags.
    EXPECT_EQ(system->Pointer(1)->pointerPress.Get(), row);
    EXPECT_EQ(system->Pointer(1)->pointerDrag.Get(), list);
    // 20 pixels pass the threshold of 10, so the list begins its drag and the row's press is given
    // up.
    Frame({Pointer(InputEventType::PointerMove, {50, 70}, 1)});
    Frame({Pointer(InputEventType::PointerUp, {50, 70}, 1)});
    // The list gets no "up", because the press belonged to the row. The enter reaches the list
    // through its child, and the exit comes as the finger lifts.
    EXPECT_EQ(journal, (Journal{"list.enter", "row.down", "list.begin", "list.drag", "list.end", "list.exit"}));
    EXPECT_EQ(system->Pointer(1), nullptr) << "a finger is forgotten once lifted";
}

TEST_F(EventSystemTest, InterfaceComesFirstAndASubclassFiltersItsHits) {
    // Nearer to the camera than the boxes of most tests, yet the interface must still win.
    Node* world = Box("world", {50, 50}, 1);
    world->AddComponent<Tapper>();
    Node* canvas = scene->CreateRoot("canvas");
    auto* raycaster = canvas->AddComponent<FilteringRaycaster>();
    Node* hud = canvas->AddChild("hud");
    hud->AddComponent<Tapper>();
    Node* blocked = canvas->AddChild("blocked");
    blocked->AddComponent<Tapper>();
    // The first panel covers 40 to 60 both ways, the second 0 to 30, so the point (10, 10) meets
    // only the filtered one.
    raycaster->panels = {{{40, 40, 20, 20}, Ref<Node>(hud)}, {{0, 0, 30, 30}, Ref<Node>(blocked)}};

    EXPECT_TRUE(system->IsPointerOverInterface({50, 50}));
    EXPECT_FALSE(system->IsPointerOverInterface({10, 10})) << "the filtered panel is not seen";
    EXPECT_FALSE(system->IsPointerOverInterface({90, 90}));
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"hud.down", "hud.click"})) << "the interface is in front of the world";
    journal.clear();
    // The panel's rectangle stays in the ray caster's list, but its inactive node must no longer
    // take the tap, which then reaches the world.
    hud->SetActive(false);
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"world.down", "world.click"}));
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectOrDisablesTheSystemIsSafe) {
    Node* button = Box("button", {50, 50}, 5);
    button->AddComponent<Recorder>();
    Frame({Pointer(InputEventType::PointerDown, {50, 50})});
    // Destroys the object between press and release, while the pointer still refers to it as
    // pressed and hovered.
    button->DestroyNow();
    Frame({Pointer(InputEventType::PointerMove, {60, 50}), Pointer(InputEventType::PointerUp, {60, 50})});
    // Nothing follows the press: the dead object gets no release, click or exit.
    EXPECT_EQ(journal, (Journal{"button.enter", "button.down"}));

    journal.clear();
    Box("other", {50, 50}, 5, nullptr, 80)->AddComponent<Recorder>();
    // The 30-pixel move starts a drag in the same frame as the press, so the pointer is hovering,
    // pressing and dragging when the system is switched off.
    Frame({Pointer(InputEventType::PointerDown, {50, 50}), Pointer(InputEventType::PointerMove, {80, 50})});
    system->SetEnabled(false);
    // No frame runs after disabling, so the last three events are sent from within SetEnabled. A
    // click is not among them.
    EXPECT_EQ(journal, (Journal{"other.enter", "other.down", "other.begin", "other.drag", "other.up", "other.end",
                                "other.exit"}))
        << "switching the system off lets go of the press";
}
