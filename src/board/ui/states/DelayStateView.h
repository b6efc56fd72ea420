#pragma once
// The clock of an element that waits (a tool box recharging).
#include "base/Ref.h"
#include "board/model/states/DelayStates.h"
#include "board/ui/states/StateView.h"

namespace Dravik {

class FillSlider;

/// Fills a slider and turns clock hands once over the delay, refreshed on each game-clock second.
class DelayStateView : public StateViewOf<DelayState> {
    DESCRIBED(DelayStateView, StateView)

public:
    void Refresh();

    Engine::Ref<FillSlider> _slider;
    Engine::Ref<Engine::Node> clockHands;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
};

}  // namespace Dravik
