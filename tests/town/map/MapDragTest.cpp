// Taps that select and cycle through stacked objects, and dragging by a long press, with its accept, cancel
// and the ways a drag can lose its object.
#include "MapFixture.h"
#include "engine/render/cameras/Camera.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/Bubbles.h"

namespace TownTesting {
namespace {

using Dravik::IMapObject;
using Dravik::Map;

// Most tests here drive the map by finger, in screen coordinates; the others call StartDrag and
// DragProcess directly and place the node themselves, which leaves the camera out of the result.
class MapDrag : public MapFixture {
protected:
    // Projects through the current game camera, so a map must be built first. The result holds
    // only while the camera stays put, which is why callers work it out afresh for each touch.
    Engine::Vec2 ScreenOf(Engine::Vec3 world) const {
        return Engine::Vec2(Dravik::GameCamera::View()->WorldToScreen(world));
    }
    // Two frames between press and release keep this far short of a long press, for which the
    // tests hold 65 frames; the last two let the map act on the release before anything is
    // checked.
    void Tap(Engine::Vec3 world) {
        Down(ScreenOf(world));
        Frames(2);
        Up(ScreenOf(world));
        Frames(2);
    }
    Map& DragMap() { return BuildMap(R"(, "alwaysShowDragConfirm": false, "cancelDragOnTap": true)"); }
};

TEST_F(MapDrag, TapsSelectAndRepeatedTapsWalkDownTheStack) {
    Map& map = DragMap();
    TestBlock& tower = Block({0.5f, 0, 0.5f}, {1, 2, 1}, "Tower");
    TestBlock& behind = Block({3.5f, 0, 3.5f}, {1, 0, 1}, "Behind");
    map.ObjectPut(&tower, 0);
    map.ObjectPut(&behind, 0);
    int selects = 0, deselects = 0;
    Map::OnObjectSelect.Add(Engine::Key("test"), [&](IMapObject*) { ++selects; });
    Map::OnObjectDeselect.Add(Engine::Key("test"), [&](IMapObject*) { ++deselects; });
    // This lies on the ground inside the second block's footprint (3 to 4 on both axes), near the
    // corner facing the tower, where the two-unit-high tower also stands in the line of sight. One
    // screen point therefore hits both.
    const Engine::Vec3 spot{3.05f, 0, 3.05f};
    // The tower, then the building behind it, then the tower again: its second element there is skipped.
    std::vector<IMapObject*> picked;
    // Four taps make two full rounds of the stack of two, hence two taps on each object and four
    // selections.
    for (int i = 0; i < 4; ++i) {
        Tap(spot);
        picked.push_back(Map::CurrentSelected());
    }
    EXPECT_EQ(picked, (std::vector<IMapObject*>{&tower, &behind, &tower, &behind}));
    EXPECT_EQ(tower.taps, 2);
    EXPECT_EQ(behind.taps, 2);
    EXPECT_EQ(selects, 4);
    // Bare ground drops the selection.
    Tap({-6, 0, -6});
    EXPECT_EQ(Map::CurrentSelected(), nullptr);
    // Three deselections come from passing the selection from one object to the other, the fourth
    // from the tap on bare ground.
    EXPECT_EQ(deselects, 4);
    // The handlers hold references to this test's locals while the events are static, so they must
    // be removed before the locals go out of scope.
    Map::OnObjectSelect.RemoveAll(Engine::Key("test"));
    Map::OnObjectDeselect.RemoveAll(Engine::Key("test"));
}

TEST_F(MapDrag, AHeldObjectFollowsTheFingerAndIsDroppedOnRelease) {
    Map& map = DragMap();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    map.ObjectPut(&block, 0);
    std::vector<bool> steps;
    Map::OnDragCellProgress.Add(Engine::Key("test"),
                                [&](IMapObject*, const std::vector<Dravik::Node*>& nodes, bool free) {
                                    EXPECT_EQ(nodes.size(), 1u);
                                    steps.push_back(free);
                                });
    Down(ScreenOf({0.5f, 0, 0.5f}));
    // The finger stays still for the whole hold, so the press ripens into a drag instead of ending
    // as a tap.
    Frames(65);
    ASSERT_EQ(Map::CurrentMode(), Map::MapControlMode::Drag);
    EXPECT_EQ(block.dragStarts, 1);
    EXPECT_EQ(Map::DraggedObject(), &block);
    // Ten steps of 0.2 take the finger from x 0.5 to -1.5, a frame each. Two units of travel cross
    // cell borders on the way, which is what makes the progress event fire repeatedly.
    for (int i = 1; i <= 10; ++i) {
        MoveTo(ScreenOf({0.5f - 0.2f * i, 0, 0.5f}));
        Frame();
    }
    Frames(20);
    // After 0.15 s the object stands off the finger along the camera's scroll direction, so it stays in sight;
    // by 2 units for this size, scaled by the zoom.
    const Dravik::GameCamera& camera = *Dravik::GameCamera::Instance();
    // At zoom 1 the factor is 1 and the full 2 units remain; at zoom 0.5 it is 1 - 0.85 * 0.5 =
    // 0.575, giving 1.15 units. Clearing y afterwards keeps the offset on the ground plane.
    Engine::Vec3 reach = camera.ScrollMod() * 2.0f * (1 - 0.85f * (1 - camera.zoom()));
    reach.y = 0;
    const Engine::Vec3 expected = Map::SnapToNavGrid(Dravik::GameCamera::PointMouse() + reach, block.size, false);
    EXPECT_EQ(block.GetNode().WorldPosition(), expected);
    Up(ScreenOf({-1.5f, 0, 0.5f}));
    Frames(2);
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    EXPECT_EQ(Map::CurrentSelected(), nullptr);
    EXPECT_EQ(block.dragEnds, 1);
    const Engine::Vec3 dropped = block.GetNode().WorldPosition();
    EXPECT_EQ(dropped, expected);
    // Snapping a snapped position must change nothing, so this shows that the object rests on the
    // grid.
    EXPECT_EQ(dropped, Map::SnapToNavGrid(dropped, block.size, false));
    ASSERT_NE(map.NodesOf(&block), nullptr);
    // The map's record has to move along with the node; otherwise the old cell would stay occupied
    // after the drop.
    EXPECT_EQ(map.NodesOf(&block)->front()->Position, map.World2Map(dropped));
    EXPECT_GE(steps.size(), 2u);
    Map::OnDragCellProgress.RemoveAll(Engine::Key("test"));
}

TEST_F(MapDrag, OnlyDraggableObjectsCanBeLiftedWhileDraggingIsOn) {
    struct Case {
        const char* fields;
        bool draggable;
        bool lifted;
    };
    // The fields are spliced into the map's settings, so each non-empty one starts with a comma.
    // Either switch alone, the object's or the map's, is enough to prevent the lift.
    for (const Case& c :
         {Case{"", true, true}, Case{"", false, false}, Case{R"(, "dragEnabled": false)", true, false}}) {
        SCOPED_TRACE(c.fields);
        Map& map = BuildMap(c.fields);
        TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
        block.draggable = c.draggable;
        map.ObjectPut(&block, 0);
        Down(ScreenOf({0.5f, 0, 0.5f}));
        Frames(65);
        EXPECT_EQ(Map::CurrentMode() == Map::MapControlMode::Drag, c.lifted);
        Up(ScreenOf({0.5f, 0, 0.5f}));
        Frames(2);
        // Ends any drag a case still has before its world is cleared.
        map.DragCancel(true);
        // Each case needs a fresh map and camera, and both keep static state that outlives the
        // world. The fixture's scene pointer belongs to the cleared world, so it must be replaced
        // before the next BuildMap.
        Engine::World::Main().Clear();
        Map::ResetStatics();
        Dravik::GameCamera::ResetStatics();
        scene = &Engine::World::Main().CreateScene("town");
    }
}

TEST_F(MapDrag, TheLongPressFillsABubbleOverItsTarget) {
    Dravik::Bubbles::ResetStatics();
    Map& map = BuildMap(R"(, "progressBubble": "@/Bubbles/Templates/Fill")", R"(,
        {"name": "Bubbles", "Bubbles": {"prefabs": ["@Templates/Fill"]},
         "children": [{"name": "Templates", "active": false, "children": [
            {"name": "Fill", "BubbleFill": {"icon": "@Bar"}, "children": [{"name": "Bar", "SpriteRenderer": {}}]}]}]})");
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    map.ObjectPut(&block, 0);
    Dravik::BubbleNode* anchor = Dravik::Bubbles::GetBubbleNode(&block.GetNode());
    ASSERT_NE(anchor, nullptr);
    Down(ScreenOf({0.5f, 0, 0.5f}));
    // Nothing for the first fifth of the second, then a fill bubble in the "longpress" group.
    Frames(6);
    EXPECT_EQ(anchor->GroupFind(Engine::Key("longpress")), nullptr);
    // That makes 36 frames in all: past the delay before the bubble, yet short of the 65 used
    // elsewhere to lift. The release below thus breaks off a press that is still filling.
    Frames(30);
    Dravik::BubbleGroup* group = anchor->GroupFind(Engine::Key("longpress"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Count(), 1);
    Up(ScreenOf({0.5f, 0, 0.5f}));
    Frames(2);
    EXPECT_EQ(anchor->GroupFind(Engine::Key("longpress")), nullptr);
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    Dravik::Bubbles::ResetStatics();
}

TEST_F(MapDrag, AcceptOnABlockedPlaceFindsTheNearestFreeOneOrGoesBack) {
    Map& map = DragMap();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    TestBlock& rock = Block({4.5f, 0, 0.5f}, {1, 1, 1}, "Rock");
    map.ObjectPut(&block, 0);
    map.ObjectPut(&rock, 0);
    bool confirmed = false, cancelled = false;
    map.StartDrag(
        &block, [&] { confirmed = true; }, [&] { cancelled = true; });
    block.GetNode().SetWorldPosition({4.5f, 0, 0.5f});
    // The node was moved directly, without a finger, so the map has to process the new position
    // before Allow can speak for it.
    map.DragProcess();
    EXPECT_FALSE(Map::Allow());
    EXPECT_TRUE(map.DragAccept(false));
    EXPECT_TRUE(confirmed);
    // The rock fills x 4 to 5; the neighbouring cell, centred on 3.5, is free and counts as a
    // confirmed drop.
    EXPECT_EQ(block.GetNode().WorldPosition(), Engine::Vec3(3.5f, 0, 0.5f));
    // With every place refused it returns to the last free place it crossed.
    confirmed = false;
    map.StartDrag(
        &block, [&] { confirmed = true; }, [&] { cancelled = true; });
    block.GetNode().SetWorldPosition({2.5f, 0, 0.5f});
    map.DragProcess();
    // Added only after 2.5 was processed as free, so that place is already remembered when every
    // node starts being refused.
    Map::IsNodeAvailable.emplace_back(Engine::Key("test"), [](IMapObject*, Dravik::Node*) { return false; });
    block.GetNode().SetWorldPosition({4.5f, 0, 0.5f});
    map.DragProcess();
    // True means that the drag has ended, not that the place was accepted: here the cancel
    // callback runs instead of the confirm one.
    EXPECT_TRUE(map.DragAccept(false));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(block.GetNode().WorldPosition(), Engine::Vec3(2.5f, 0, 0.5f));
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
}

TEST_F(MapDrag, CancelReturnsToTheOriginWithTheFirstFlip) {
    Map& map = DragMap();
    TestBlock& block = Block({1, 0, 0.5f}, {2, 0, 1});
    map.ObjectPut(&block, 0);
    map.StartDrag(&block);
    block.IsFlipped(true);
    // The half coordinate is now on x and the whole one on z, the reverse of the start, to suit a
    // 2 by 1 footprint turned to 1 by 2.
    block.GetNode().SetWorldPosition({-3.5f, 0, 4});
    map.DragProcess();
    EXPECT_TRUE(map.DragCancel(false));
    EXPECT_EQ(block.GetNode().WorldPosition(), Engine::Vec3(1, 0, 0.5f));
    EXPECT_FALSE(block.IsFlipped());
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    // The cells are claimed again at the origin, two for the 2 by 1 block.
    EXPECT_EQ(map.NodesOf(&block)->size(), 2u);
}

TEST_F(MapDrag, AVetoedConfirmKeepsTheDragAndSaysSo) {
    Map& map = DragMap();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    map.ObjectPut(&block, 0);
    map.StartDrag(&block);
    Map::BeforeDragConfirm.Add(Engine::Key("test"), [](IMapObject*, bool& ok) { ok = false; });
    // A veto returns false and leaves both the drag and the selection in place, so the player can
    // go on moving the object.
    EXPECT_FALSE(map.DragAccept(false));
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Drag);
    EXPECT_EQ(Map::CurrentSelected(), &block);
    // The vetoing handler is still registered; passing true carries the accept through regardless.
    EXPECT_TRUE(map.DragAccept(true));
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    Map::BeforeDragConfirm.RemoveAll(Engine::Key("test"));
}

TEST_F(MapDrag, ADestroyedDragObjectLeavesTheMapUsable) {
    Map& map = DragMap();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    map.ObjectPut(&block, 0);
    int finalized = 0;
    Map::OnDragFinalize.Add(Engine::Key("test"), [&](IMapObject*) { ++finalized; });
    // Held, lifted, and destroyed under the finger: the routine ends the drag.
    Down(ScreenOf({0.5f, 0, 0.5f}));
    Frames(65);
    ASSERT_EQ(Map::CurrentMode(), Map::MapControlMode::Drag);
    // The block reference is dead from here on, so only the map's state and the event count are
    // checked.
    block.GetNode().Destroy();
    Frames(3);
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    EXPECT_EQ(finalized, 1);
    Up(ScreenOf({0.5f, 0, 0.5f}));
    Frames(2);
    // Waiting for a confirmation when it goes: the next tap ends the drag.
    TestBlock& second = Block({2.5f, 0, 0.5f}, {1, 1, 1}, "Second");
    map.ObjectPut(&second, 0);
    // Started by call with no finger down, so no release will come to end this drag.
    map.StartDrag(&second);
    Frames(2);
    ASSERT_EQ(Map::CurrentMode(), Map::MapControlMode::Drag);
    second.GetNode().Destroy();
    Frames(1);
    Tap({-6, 0, -6});
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    // One more than before: each lost object finalizes its drag exactly once, and the release
    // after the first did not add another.
    EXPECT_EQ(finalized, 2);
    Map::OnDragFinalize.RemoveAll(Engine::Key("test"));
}

TEST_F(MapDrag, AQuickReleaseAsksForConfirmationAndATapAccepts) {
    Map& map = DragMap();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 1, 1});
    map.ObjectPut(&block, 0);
    std::vector<bool> requests;
    Map::OnConfirmUIRequested.Add(Engine::Key("test"), [&](bool show) { requests.push_back(show); });
    map.StartDrag(&block);
    Frames(2);
    // No finger holds the object, so the confirmation is requested once even though
    // alwaysShowDragConfirm is off.
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Drag);
    // No selection or opening happens in Drag; with cancelDragOnTap the tap accepts the drag.
    Tap({-6, 0, -6});
    EXPECT_EQ(Map::CurrentMode(), Map::MapControlMode::Normal);
    EXPECT_EQ(block.taps, 0);
    // Ending the drag must also send the request that hides the confirmation again.
    EXPECT_EQ(requests.back(), false);
    Map::OnConfirmUIRequested.RemoveAll(Engine::Key("test"));
}

}  // namespace
}  // namespace TownTesting
