/*
 * Moves a room's content until the chosen stage is in view, either by tweening the content's
 * anchor or by easing the scroll view. The room's load decides between the two through
 * useScrollerMode, which RepositionCamera reads each time it gets a target. Events of the bubbles,
 * the view and the drawing hub arrive between OnEnable and OnDisable and supply those targets. The
 * way back to defaultAnchor is a delayed reverse tween or an instant jump.
 */
#include "rooms/view/InteriorPositionTweener.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gui/GUIManager.h"
#include "rooms/model/Room.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(InteriorPositionTweener)
void InteriorPositionTweener::Describe(Engine::Type<InteriorPositionTweener>& type) {
    type.Field("tweener", &InteriorPositionTweener::tweener);
    type.Field("scroller", &InteriorPositionTweener::scroller);
    type.Field("interiorView", &InteriorPositionTweener::interiorView);
    type.Field("bubbles", &InteriorPositionTweener::bubbles);
    type.Field("useScrollerMode", &InteriorPositionTweener::useScrollerMode);
}

namespace {
// A null room or one without settings counts as not scrolling.
bool RoomScrolls(const IRoom* room) {
    if (!room) return false;
    const RoomCategorySettings* settings = room->Data().Settings();
    return settings && settings->useScrollerMode;
}
}  // namespace

void InteriorPositionTweener::OnEnable() {
    if (bubbles) {
        bubbles->OnOfferVariantSelect.Add(this, &InteriorPositionTweener::OnOfferVariantSelect);
        bubbles->OnBubblesShow.Add(this, &InteriorPositionTweener::DelayResetPosition);
    }
    InteriorViewController::OnStageComplete.Add(this, &InteriorPositionTweener::OnOfferVariantSelect);
    if (interiorView) interiorView->OnRoomLoad.Add(this, &InteriorPositionTweener::OnRoomLoad);
}

// Mirrors OnEnable handler for handler. OnStageComplete is a static event of the hub and outlives
// this component, so its entry has to go as well.
void InteriorPositionTweener::OnDisable() {
    if (bubbles) {
        bubbles->OnOfferVariantSelect.Remove(this, &InteriorPositionTweener::OnOfferVariantSelect);
        bubbles->OnBubblesShow.Remove(this, &InteriorPositionTweener::DelayResetPosition);
    }
    InteriorViewController::OnStageComplete.Remove(this, &InteriorPositionTweener::OnOfferVariantSelect);
    if (interiorView) interiorView->OnRoomLoad.Remove(this, &InteriorPositionTweener::OnRoomLoad);
}

void InteriorPositionTweener::OnRoomLoad() {
    IRoom* room = interiorView ? interiorView->CurrentLoadRoom() : nullptr;
    // The view marks its load as finished before it raises the event, so the room is available
    // here. Past the next check, both the room and interiorView are known to be non-null.
    useScrollerMode = RoomScrolls(room);
    if (!useScrollerMode) return;
    auto* rect = GetNode().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta(interiorView->SizeRoom());
    const std::vector<const RoomStage*> next = room->GetNextSteps();
    // Only the first of the next steps decides the opening position; with no step left the scroll
    // position stays as it is.
    if (next.empty()) return;
    if (const RoomItemGroup* group = room->Data().GetGroup(next.front()->name)) RepositionCamera(group->cameraNode);
}

// The meaning of newPosition follows the mode: an anchor value for the tween, a normalised scroll
// position for the scroller.
void InteriorPositionTweener::RepositionCamera(Engine::Vec2 newPosition) {
    // Two running routines would both write the scroll position, so the earlier one ends first.
    StopRoutine(cMove);
    if (!useScrollerMode) {
        if (!tweener) return;
        tweener->SetEnabled(false);
        const Engine::Vec2 now = tweener->value();
        if (std::fabs(now.x - newPosition.x) < 1e-5f && std::fabs(now.y - newPosition.y) < 1e-5f) return;
        // Starting from the current value lets a glide that interrupts another go on from where
        // the content is, without a jump.
        tweener->SetStartToCurrentValue();
        tweener->to = newPosition;
        tweener->ResetToBeginning();
        tweener->PlayForward();
        tweener->SetEnabled(true);
        return;
    }
    if (!scroller) return;
    // Stored before the routine starts, because MoveScroller reads it at once and again on every
    // frame.
    scrollerTarget = newPosition;
    cMove = StartRoutine(MoveScroller(Engine::Ref<InteriorPositionTweener>(this)));
}

// On each axis the point n shows the room from n * (room - screen) onwards, and solving for the
// bubble in mid-screen gives the formula. With a room of 3000 and a screen of 1000, a bubble at
// 600 gives (600 - 500) / 2000 = 0.05.
Engine::Vec2 InteriorPositionTweener::ScrollTarget(Engine::Vec2 bubbleNode, Engine::Vec2 screen, Engine::Vec2 room) {
    Engine::Vec2 target{0.5f, 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        const float divisor = room[axis] - screen[axis];
        target[axis] = divisor == 0 ? 0.5f : (bubbleNode[axis] - screen[axis] / 2) / divisor;
    }
    return target;
}

void InteriorPositionTweener::OnOfferVariantSelect(IRoom* room, const RoomStage* stage) {
    if (!room || !stage) return;
    const RoomItemGroup* group = room->Data().GetGroup(stage->name);
    if (!group) return;
    if (!RoomScrolls(room)) {
        RepositionCamera(group->cameraNode);
        return;
    }
    // Without a root rectangle the screen counts as 0, and the target becomes the bubble's plain
    // share of the room: 600 of 3000 gives 0.2.
    Engine::Vec2 screen{0, 0};
    if (Engine::Node* root = GUIManager::RootRect())
        if (auto* rect = root->GetComponent<Engine::RectTransform>()) screen = rect->Size();
    const Engine::Vec2 size = interiorView ? interiorView->SizeRoom() : Engine::Vec2(0, 0);
    RepositionCamera(ScrollTarget(group->bubbleNode, screen, size));
}

void InteriorPositionTweener::ResetPosition() {
    if (!tweener) return;
    tweener->SetEnabled(false);
    const Engine::Vec2 now = tweener->value();
    if (std::fabs(now.x - defaultAnchor.x) < 1e-5f && std::fabs(now.y - defaultAnchor.y) < 1e-5f) return;
    tweener->PlayReverse();
    tweener->SetEnabled(true);
}

void InteriorPositionTweener::DelayResetPosition() {
    // The component may be destroyed during the 0.1 seconds, so the call holds a Ref and tests it
    // when it fires.
    Engine::Ref<InteriorPositionTweener> self(this);
    Delay::CallIn(
        [self] {
            if (self) self->ResetPosition();
        },
        0.1f);
}

void InteriorPositionTweener::HardResetPosition() {
    if (tweener) {
        tweener->SetEnabled(false);
        tweener->value(defaultAnchor);
        tweener->from = defaultAnchor;
    }
    if (scroller) scroller->SetNormalizedPosition(defaultAnchor);
}

// Each frame covers the fraction `speed` of the remaining way. From 0 to 1 at 0.2 the steps are
// 0.2, 0.16, 0.128 and so on; the 15th is below 0.01 and ends the glide at about 0.965.
Engine::Routine InteriorPositionTweener::MoveScroller(Engine::Ref<InteriorPositionTweener> self) {
    if (!self || !self->scroller) co_return;
    // Starting with the target makes the first loop test measure the distance still to go, so a
    // scroller already within 0.01 does not move. Later tests measure the last step.
    Engine::Vec2 previous = self->scrollerTarget;
    Engine::Vec2 current = self->scroller->NormalizedPosition();
    // A fraction above 1 would overshoot the target; at 0 the first step is empty and the loop
    // ends.
    const float speed = std::clamp(self->interiorView ? self->interiorView->ScrollSpeed() : 0.2f, 0.0f, 1.0f);
    while (glm::length(current - previous) > 0.01f) {
        previous = current;
        current += (self->scrollerTarget - current) * speed;
        self->scroller->SetNormalizedPosition(current);
        co_await Engine::NextFrame();
        if (!self || !self->scroller) co_return;
    }
}

}  // namespace Dravik
