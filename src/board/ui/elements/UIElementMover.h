#pragma once
// Dragging an element view and the board decision when it is let go.
#include <optional>

#include "base/Math.h"
#include "base/Ref.h"
#include "board/model/IBoard.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Engine {
class Animator;
class TweenPosition;
class TweenScale;
}  // namespace Engine

namespace Dravik {

class DraggableUIObject;

/// Moves an element view between cells and, at the end of a drag, moves, merges or swaps its element or sends
/// the view home. A view without a position tween jumps instead of gliding.
class UIElementMover : public UIBoardElementComponent {
    DESCRIBED(UIElementMover, UIBoardElementComponent)

public:
    const ElementPtr& Element() const;
    DraggableUIObject* DraggableObject() const { return _draggableUIObject.Get(); }
    std::optional<Int2> CurrentPosition() const { return currentPosition; }

    void TweenToPosition();
    void Move(Engine::Vec2 targetPosition);
    /// Flies the view from another point of the grid to its own cell, over an arc when `dropArcHeight` is set.
    void MoveFrom(Engine::Vec2 positionFrom);

    void OnPointerClick();
    void OnDragBegin();
    void OnDragInProcess();
    void OnEndDrag();
    void OnEnableState(bool active);

    Engine::Ref<Engine::TweenPosition> _tweener;
    Engine::Ref<Engine::TweenScale> _tweenerScale;
    Engine::Ref<DraggableUIObject> _draggableUIObject;
    Engine::Ref<Engine::Animator> dropAnimator;
    /// Grid units the top of a drop's arc stands above the straight way; 0 glides straight.
    float dropArcHeight = 0;
    float dropSeconds = 0.35f;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    IBoard* Board() const;
    Engine::Vec3 Target() const;
    static Engine::Routine Arc(Engine::Ref<UIElementMover> self, Engine::Vec3 from);
    void CatchTaps(bool value);

    Engine::RoutineHandle arc;

    std::optional<Int2> currentPosition;
    Engine::Vec3 target{0};
    ElementPtr bound;  // the element whose enable event this part listens to
};

}  // namespace Dravik
