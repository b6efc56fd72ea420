#pragma once
// The look of a tool box that drops elements.
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/states/StateView.h"

namespace Dravik {

class UIElementScaleTweener;

/// Pulses the tool box's view now and then, and flies each element it drops out of its cell with a sound.
class ToolBoxStateView : public StateViewOf<ToolBoxState> {
    DESCRIBED(ToolBoxStateView, StateView)

public:
    std::vector<Engine::Vec3> pulseScaleAnim{Engine::Vec3(1)};
    std::string tapSound;
    float animDuration = 0.2f;
    float pulsePause = 1;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    static Engine::Routine Pulse(Engine::Ref<ToolBoxStateView> self);
    void OnDrop(const ElementPtr& element);

    Engine::RoutineHandle pulseRoutine;
    Engine::Ref<UIElementScaleTweener> _uiElementScaleTweener;
};

}  // namespace Dravik
