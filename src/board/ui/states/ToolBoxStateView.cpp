/*
 * Runs two effects on a tool box's view: a coroutine that plays a scale tween again and again, and
 * a handler that makes a newly created element fly out of the box's cell. Initialization finds the
 * tweener, subscribes to the state's creation event and starts the loop if there are scales to
 * play; de-initialization removes the handler and stops the loop.
 */
#include "board/ui/states/ToolBoxStateView.h"

#include "base/Describe.h"
#include "board/ui/UIBoard.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/elements/UIElementScaleTweener.h"
#include "core/queue/Delay.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(ToolBoxStateView)
void ToolBoxStateView::Describe(Engine::Type<ToolBoxStateView>& type) {
    type.Field("pulseScaleAnim", &ToolBoxStateView::pulseScaleAnim);
    type.Field("tapSound", &ToolBoxStateView::tapSound);
    type.Field("animDuration", &ToolBoxStateView::animDuration);
    type.Field("pulsePause", &ToolBoxStateView::pulsePause);
}

void ToolBoxStateView::OnInitialize() {
    _uiElementScaleTweener =
        Engine::Ref<UIElementScaleTweener>(Owner() ? Owner()->GetViewComponent<UIElementScaleTweener>() : nullptr);
    CurrentState()->OnElementCreate().Add(this, &ToolBoxStateView::OnDrop);
    if (!pulseScaleAnim.empty()) {
        // Stopping the stored routine first keeps a repeated initialization from leaving two loops
        // running.
        Delay::StopRoutineNow(pulseRoutine);
        pulseRoutine = Delay::Routine(Pulse(Engine::Ref<ToolBoxStateView>(this)));
    }
}

void ToolBoxStateView::OnDeInitialize() {
    if (ToolBoxState* state = CurrentState()) state->OnElementCreate().Remove(this, &ToolBoxStateView::OnDrop);
    Delay::StopRoutineNow(pulseRoutine);
}

Engine::Routine ToolBoxStateView::Pulse(Engine::Ref<ToolBoxStateView> self) {
    while (self) {
        // The wait covers the tween's own duration plus the rest: with the defaults, 1 + 0.2 = 1.2
        // seconds from one pulse to the next.
        Engine::Seconds pause(self->pulsePause + self->animDuration);
        co_await pause;
        // The view may have gone during the wait, so the reference is tested again before use.
        if (!self) co_return;
        if (self->_uiElementScaleTweener)
            self->_uiElementScaleTweener->TweenScale(self->pulseScaleAnim, self->animDuration);
    }
}

void ToolBoxStateView::OnDrop(const ElementPtr& element) {
    UIBoardElement* owner = Owner();
    UIBoard* board = owner ? owner->UIBoard() : nullptr;
    ToolBoxState* state = CurrentState();
    if (!board || !state) return;
    // An element without a view or a mover skips the flight, but the sound below still plays.
    if (UIBoardElement* view = board->ViewOf(element.get()))
        if (auto* mover = view->GetViewComponent<UIElementMover>())
            mover->MoveFrom(board->GetPositionFromLayout(state->ParrentElement()));
    if (!tapSound.empty()) Sound::Play(tapSound, 1, 0, 0);
}

}  // namespace Dravik
