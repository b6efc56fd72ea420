/*
 * Shows the passed share of a delay as a slider value and a hand angle, drawn once on
 * initialization and then on each clock tick until the view is released.
 */
#include "board/ui/states/DelayStateView.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "gui/sliders/Slider.h"

namespace Dravik {

DESCRIBE(DelayStateView)
void DelayStateView::Describe(Engine::Type<DelayStateView>& type) {
    type.Field("slider", &DelayStateView::_slider);
    type.Field("clockHands", &DelayStateView::clockHands);
}

void DelayStateView::OnInitialize() {
    Refresh();
    Clocks::OnTick.Add(this, &DelayStateView::Refresh);
}

void DelayStateView::OnDeInitialize() { Clocks::OnTick.Remove(this, &DelayStateView::Refresh); }

void DelayStateView::Refresh() {
    DelayState* state = CurrentState();
    if (!state) return;
    const Timer& timer = state->DelayTimer();
    // With 15 of 60 passed the fraction is 0.25 and the hands stand at -90 degrees; a duration of
    // 0 gives 0 instead of a division by zero.
    const float fraction =
        timer.Duration() > 0 ? static_cast<float>(timer.PassTimeNow()) / static_cast<float>(timer.Duration()) : 0.0f;
    if (_slider) _slider->Value(fraction);
    if (clockHands) clockHands->SetLocalEuler({0, 0, -360.0f * fraction});
}

}  // namespace Dravik
