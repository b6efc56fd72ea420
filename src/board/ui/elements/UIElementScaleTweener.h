#pragma once
// The pop of a new element view and its pulse on each tap.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

class DraggableUIObject;
class TweenScaleMulti;

/// Scales the element view through stages when it is bound and when it is tapped; without a tween it does nothing.
class UIElementScaleTweener : public UIBoardElementComponent {
    DESCRIBED(UIElementScaleTweener, UIBoardElementComponent)

public:
    void SinglePulse();
    void TweenScale(const std::vector<Engine::Vec3>& stages, float seconds);

    Engine::Ref<TweenScaleMulti> _tweener;
    float duration = 0.2f;
    std::vector<Engine::Vec3> StartAnimScales{Engine::Vec3(1)};
    std::vector<Engine::Vec3> PulseAnimScales{Engine::Vec3(1)};
    Engine::Ref<DraggableUIObject> _draggableUIObject;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    Engine::RoutineHandle pulseRoutine;
};

/// Holds the selected element view.
class UIBoardSelector {
public:
    void Init() { _selectedBoardElement = {}; }
    UIBoardElement* SelectedBoardElement() const { return _selectedBoardElement.Get(); }
    void SelectElement(UIBoardElement* view) {
        if (view != _selectedBoardElement.Get()) _selectedBoardElement = Engine::Ref<UIBoardElement>(view);
    }
    void DeselectElement(UIBoardElement* view) {
        if (view == _selectedBoardElement.Get()) _selectedBoardElement = {};
    }

private:
    Engine::Ref<UIBoardElement> _selectedBoardElement;
};

}  // namespace Dravik
