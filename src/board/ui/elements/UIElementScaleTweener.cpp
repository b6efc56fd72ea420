/*
 * Plays scale animations on an element view through one shared tweener: one at binding, one on
 * each click, and those another part asks for through TweenScale(), as the bubble view does for
 * its pulse. A new request replaces the stages and the duration and starts from the beginning, so
 * the last caller wins.
 */
#include "board/ui/elements/UIElementScaleTweener.h"

#include "base/Describe.h"
#include "board/ui/DraggableUIObject.h"
#include "core/queue/Delay.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(UIElementScaleTweener)
void UIElementScaleTweener::Describe(Engine::Type<UIElementScaleTweener>& type) {
    type.Field("tweener", &UIElementScaleTweener::_tweener);
    type.Field("duration", &UIElementScaleTweener::duration);
    type.Field("StartAnimScales", &UIElementScaleTweener::StartAnimScales);
    type.Field("PulseAnimScales", &UIElementScaleTweener::PulseAnimScales);
    type.Field("draggableUIObject", &UIElementScaleTweener::_draggableUIObject);
}

void UIElementScaleTweener::OnInitialize() {
    TweenScale(StartAnimScales, duration);
    if (_draggableUIObject) _draggableUIObject->OnClick.Add(this, &UIElementScaleTweener::SinglePulse);
}

void UIElementScaleTweener::OnDeInitialize() {
    if (Owner() && _draggableUIObject) _draggableUIObject->OnClick.Remove(this, &UIElementScaleTweener::SinglePulse);
    Delay::StopRoutineNow(pulseRoutine);
}

void UIElementScaleTweener::SinglePulse() { TweenScale(PulseAnimScales, duration); }

void UIElementScaleTweener::TweenScale(const std::vector<Engine::Vec3>& stages, float seconds) {
    // A view without a tweener accepts requests and simply shows no animation.
    if (!_tweener) return;
    _tweener->Stages = stages;
    _tweener->duration = seconds;
    _tweener->ResetToBeginning();
    _tweener->PlayForward();
}

}  // namespace Dravik
