#pragma once
// The host of an element view's state view.
#include <memory>

#include "base/Ref.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

class DictionaryTypeSpawner;
class MergeElementState;
class StateMergeElement;
class StateView;

/// Shows the view of a state element's current state, from a pool per state class; an element that is locked,
/// or whose state has no view, shows none.
class UIElementStateViews : public UIBoardElementComponent {
    DESCRIBED(UIElementStateViews, UIBoardElementComponent)

public:
    StateView* CurrentStateView() const { return _currentStateView.Get(); }
    const std::shared_ptr<StateMergeElement>& StateElement() const { return stateElement; }
    void StateElement(std::shared_ptr<StateMergeElement> value) { stateElement = std::move(value); }
    void CreateView(MergeElementState* state);

    Engine::Ref<DictionaryTypeSpawner> _spawner;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void ReleaseView();

    Engine::Ref<StateView> _currentStateView;
    std::shared_ptr<StateMergeElement> stateElement;
};

}  // namespace Dravik
