// The frame under a tapped object: shown on a tap, hidden after the next press once the queue allows.
#include "MapFixture.h"
#include "core/queue/Delay.h"
#include "engine/anim/Tweens.h"
#include "town/highlights/SelectionHighlight.h"

namespace TownTesting {
namespace {

using Dravik::Map;
using Dravik::SelectionHighlight;

// Checks when the selection frame appears and goes, by projecting world points to the screen and
// pressing and releasing there. Build must run first in each test, as it makes the map, the queue
// and the highlight that the rest relies on. Frames are run before Shown is read, to give queued
// and animated changes time to happen.
class Selection : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // The default conditions are a shared list, so it is emptied to keep them from holding
        // back queued calls here.
        Dravik::Delay::Condition::Defaults()->clear();
    }
    Engine::Vec2 ScreenOf(Engine::Vec3 world) const {
        return Engine::Vec2(Dravik::GameCamera::View()->WorldToScreen(world));
    }
    void Tap(Engine::Vec3 world) {
        Down(ScreenOf(world));
        // Frames pass between press and release, so the two are not handled in the same one.
        Frames(2);
        Up(ScreenOf(world));
        Frames(2);
    }
    SelectionHighlight& Build() {
        BuildMap(R"(, "alwaysShowDragConfirm": false)", R"(,
            {"name": "Queue", "Delay": {}},
            {"name": "Selection", "SelectionHighlight": {"highlight": "@/Selection", "sprite": "@/Selection/Frame",
                                                         "alphaTweener": "@/Selection/Frame"},
             "children": [{"name": "Frame", "active": false, "SpriteRenderer": {},
                           "TweenAlpha": {"from": 0, "to": 1, "enabled": false}}]})");
        return *SelectionHighlight::Instance();
    }
};

TEST_F(Selection, ATapShowsTheFrameAndTheNextPressHidesIt) {
    SelectionHighlight& frame = Build();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 0, 1});
    Map::Instance()->ObjectPut(&block, 0);
    Tap({0.5f, 0, 0.5f});
    Frames(20);
    EXPECT_TRUE(frame.Shown());
    EXPECT_EQ(frame.ActiveTransform(), &block.GetNode());
    // No object stands at this point, so the press only dismisses the frame.
    Tap({-3, 0, -3});
    Frames(30);
    EXPECT_FALSE(frame.Shown());
}

TEST_F(Selection, NoFrameWhileDragging) {
    SelectionHighlight& frame = Build();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 0, 1});
    TestBlock& other = Block({-2.5f, 0, 0.5f}, {1, 0, 1}, "Other");
    Map::Instance()->ObjectPut(&other, 0);
    Map::Instance()->StartDrag(&block);
    // The click is raised directly, without a press that could disturb the drag.
    Map::OnObjectClick.Raise(&other);
    Frames(20);
    EXPECT_FALSE(frame.Shown());
}

}  // namespace
}  // namespace TownTesting
