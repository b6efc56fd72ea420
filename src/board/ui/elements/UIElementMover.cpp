/*
 * Places an element view in its cell, follows its drag and turns the release into a board action.
 * The field target holds the home position: TweenToPosition() glides there, Move() changes it
 * first, and MoveFrom() starts elsewhere and flies there. While dragging, OnDragInProcess() keeps
 * the cell under the view in currentPosition, which OnEndDrag() uses up. The position tween and
 * the arc routine both write the view's position, so starting one stops the other.
 */
#include "board/ui/elements/UIElementMover.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Dravik {

DESCRIBE(UIElementMover)
void UIElementMover::Describe(Engine::Type<UIElementMover>& type) {
    type.Field("tweener", &UIElementMover::_tweener);
    type.Field("tweenerScale", &UIElementMover::_tweenerScale);
    type.Field("draggableUIObject", &UIElementMover::_draggableUIObject);
    type.Field("dropAnimator", &UIElementMover::dropAnimator);
    type.Field("dropArcHeight", &UIElementMover::dropArcHeight);
    type.Field("dropSeconds", &UIElementMover::dropSeconds);
}

const ElementPtr& UIElementMover::Element() const {
    static const ElementPtr none;
    return Owner() ? Owner()->Element() : none;
}

IBoard* UIElementMover::Board() const {
    const ElementPtr& element = Element();
    return element ? element->Board() : nullptr;
}

void UIElementMover::OnInitialize() {
    const ElementPtr& element = Element();
    UIBoard* board = Owner()->UIBoard();
    const Engine::Vec2 cell = board ? board->GetPositionFromLayout(element.get()) : Engine::Vec2(0);
    target = {cell, 0};
    Owner()->GetNode().SetLocalPosition(target);
    // A pooled view may come back from a drop that a closing board cut short, still letting taps through.
    CatchTaps(true);
    if (_tweener) {
        // Both ends are set to the cell, so no glide of the previous element is left to play.
        _tweener->from = target;
        _tweener->to = target;
        _tweener->SetEnabled(false);
    }
    if (_draggableUIObject) {
        _draggableUIObject->AutoDragTransform(element && element->CanMove());
        _draggableUIObject->OnClick.Add(this, &UIElementMover::OnPointerClick);
        _draggableUIObject->OnDragBegin.Add(this, &UIElementMover::OnDragBegin);
        _draggableUIObject->OnDragInProcess.Add(this, &UIElementMover::OnDragInProcess);
        _draggableUIObject->OnDragEnd.Add(this, &UIElementMover::OnEndDrag);
    }
    if (_tweenerScale) Owner()->GetNode().SetLocalScale(_tweenerScale->from);
    bound = element;
    if (bound) bound->OnEnableStateChange().Add(this, &UIElementMover::OnEnableState);
    currentPosition.reset();
}

void UIElementMover::OnDeInitialize() {
    if (_draggableUIObject) {
        _draggableUIObject->OnClick.Remove(this, &UIElementMover::OnPointerClick);
        _draggableUIObject->OnDragBegin.Remove(this, &UIElementMover::OnDragBegin);
        _draggableUIObject->OnDragInProcess.Remove(this, &UIElementMover::OnDragInProcess);
        _draggableUIObject->OnDragEnd.Remove(this, &UIElementMover::OnEndDrag);
    }
    if (bound) bound->OnEnableStateChange().Remove(this, &UIElementMover::OnEnableState);
    bound.reset();
}

void UIElementMover::OnEnableState(bool) {
    const ElementPtr& element = Element();
    // Asks CanMove() instead of using the event's flag, since being unlocked need not mean that an
    // element can move.
    if (_draggableUIObject) _draggableUIObject->AutoDragTransform(element && element->CanMove());
}

void UIElementMover::OnPointerClick() {
    // A copy keeps the element alive through Tap() or the selection, even if the view lets go of
    // it meanwhile. The first click on an element selects it, and a click while it is selected
    // taps it.
    const ElementPtr element = Element();
    IBoard* board = Board();
    if (!element || !board) return;
    if (board->SelectedElement() == element)
        element->Tap();
    else
        board->SelectedElement(element);
}

void UIElementMover::OnDragBegin() {
    const ElementPtr element = Element();
    IBoard* board = Board();
    if (!element || !board) return;
    board->SelectedElement(element);
    if (element->CanMove() && _tweenerScale) _tweenerScale->PlayForward();
}

void UIElementMover::OnDragInProcess() {
    const ElementPtr& element = Element();
    if (!element || !element->CanMove() || !Owner() || !Owner()->UIBoard()) return;
    Int2 cell;
    // The view's own position counts, not the pointer's, and outside the grid no cell is kept.
    if (Owner()->UIBoard()->TryGetCeilPoint(Engine::Vec2(Owner()->GetNode().LocalPosition()), cell))
        currentPosition = cell;
    else
        currentPosition.reset();
}

void UIElementMover::OnEndDrag() {
    // A copy: a merge below takes the element off the board, which may release this view.
    const ElementPtr element = Element();
    if (!element || !element->CanMove()) return;
    if (_tweenerScale) _tweenerScale->PlayReverse();
    // Empty when the view was let go outside the grid or no drag step was recorded.
    if (!currentPosition) {
        TweenToPosition();
        return;
    }
    const Int2 cell = *currentPosition;
    currentPosition.reset();
    IBoard* board = Board();
    if (!Owner() || !Owner()->UIBoard() || !board) return;
    // This local is the occupant of the cell and hides the field target, the home position.
    // Suppose the element comes from cell (1, 1) and is let go over (2, 1): an empty cell takes it
    // by Move(), an occupant that accepts it gets OnDrop(), any other is swapped, and a refused
    // swap sends the view home.
    const ElementPtr target = board->GetItem(cell);
    if (target == element) {
        TweenToPosition();
    } else if (!target) {
        board->Move(element.get(), cell);
    } else if (target->CanDrop(element.get())) {
        // Set at once because the drop may release the view before the reverse tween has finished.
        if (_tweenerScale) Owner()->GetNode().SetLocalScale(_tweenerScale->from);
        target->OnDrop(element.get());
        // A merge releases this view, which a drop thrown out of the merge may already show again.
        if (Element() == element) TweenToPosition();
    } else if (!board->Swap(element.get(), target.get())) {
        TweenToPosition();
    }
}

void UIElementMover::TweenToPosition() {
    StopRoutine(arc);
    // A stopped arc never reaches its own last line, which would turn taps back on.
    CatchTaps(true);
    Engine::Node& view = Owner() ? Owner()->GetNode() : GetNode();
    if (!_tweener) {
        view.SetLocalPosition(target);
        return;
    }
    _tweener->from = view.LocalPosition();
    _tweener->to = target;
    _tweener->ResetToBeginning();
    _tweener->PlayForward();
}

void UIElementMover::Move(Engine::Vec2 targetPosition) {
    target = {targetPosition, 0};
    TweenToPosition();
}

void UIElementMover::MoveFrom(Engine::Vec2 positionFrom) {
    if (dropAnimator) dropAnimator->Play("drop");
    Engine::Node& view = Owner() ? Owner()->GetNode() : GetNode();
    view.SetLocalPosition({positionFrom, 0});
    // The arc divides by dropSeconds, so zero must not get past here.
    if (dropArcHeight <= 0 || dropSeconds <= 0) {
        TweenToPosition();
        return;
    }
    StopRoutine(arc);
    if (_tweener) _tweener->SetEnabled(false);
    // Taps in quick succession on a tool box reach the box, not the drop flying out of it.
    CatchTaps(false);
    arc = StartRoutine(Arc(Engine::Ref<UIElementMover>(this), {positionFrom, 0}));
}

void UIElementMover::CatchTaps(bool value) {
    Engine::Node& view = Owner() ? Owner()->GetNode() : GetNode();
    if (auto* group = view.GetComponent<Engine::CanvasGroup>()) group->SetBlocksRaycasts(value);
}

Engine::Routine UIElementMover::Arc(Engine::Ref<UIElementMover> self, Engine::Vec3 from) {
    const double start = Engine::RoutineScheduler::Main().GameTime();
    // The reference is tested again after each wait, so the routine ends once the mover is gone.
    while (self) {
        const auto elapsed = static_cast<float>(Engine::RoutineScheduler::Main().GameTime() - start);
        // Capped at 1 so that the last step lands on the target: with dropSeconds at 0.35, an
        // elapsed 0.175 gives 0.5, and a late frame at 0.4 gives 1.
        const float t = std::min(1.0f, elapsed / self->dropSeconds);
        // A parabola over the straight way: a drop rises out of its source and lands in its cell.
        const float lift = 4 * self->dropArcHeight * t * (1 - t);
        Engine::Node& view = self->Owner() ? self->Owner()->GetNode() : self->GetNode();
        // With dropArcHeight at 100 the lift is 75 at t = 0.25, 100 at 0.5 and 0 at both ends.
        view.SetLocalPosition(from + (self->target - from) * t + Engine::Vec3(0, lift, 0));
        if (t >= 1) break;
        Engine::NextFrame frame;
        co_await frame;
    }
    if (self) self->CatchTaps(true);
}

}  // namespace Dravik
