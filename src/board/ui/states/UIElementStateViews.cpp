/*
 * Keeps one spawned state view in step with the state machine of a board element. Each state
 * change reaches CreateView, which hands the old view back to the spawner and asks it for one that
 * suits the new state. ReleaseView does the handing back, both there and at de-initialization.
 */
#include "board/ui/states/UIElementStateViews.h"

#include "base/Describe.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/ui/states/DictionaryTypeSpawner.h"
#include "board/ui/states/StateView.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(UIElementStateViews)
void UIElementStateViews::Describe(Engine::Type<UIElementStateViews>& type) {
    type.Field("spawner", &UIElementStateViews::_spawner);
}

void UIElementStateViews::OnInitialize() {
    stateElement = std::dynamic_pointer_cast<StateMergeElement>(Owner()->Element());
    if (!stateElement || !stateElement->Machine()) return;
    stateElement->Machine()->OnStateChange().Add(this, &UIElementStateViews::CreateView);
    // The event reports only later changes, so the state that is already current gets its view
    // here.
    if (stateElement->IsEnable()) CreateView(stateElement->Machine()->CurrentState());
}

void UIElementStateViews::OnDeInitialize() {
    if (!stateElement) return;
    ReleaseView();
    if (stateElement->Machine())
        stateElement->Machine()->OnStateChange().Remove(this, &UIElementStateViews::CreateView);
    stateElement.reset();
}

void UIElementStateViews::CreateView(MergeElementState* state) {
    if (!state || !state->ParrentElement() || !state->ParrentElement()->IsEnable()) return;
    // Released before the spawn, so the old state's view is gone even if the new state turns out
    // to have none.
    ReleaseView();
    if (!_spawner) return;
    Engine::Node* node = _spawner->Spawn(*state, GetNode());
    StateView* view = node ? node->GetComponent<StateView>() : nullptr;
    if (!view) return;
    _currentStateView = Engine::Ref<StateView>(view);
    view->Initialize(state, Owner());
    if (auto* rect = node->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

void UIElementStateViews::ReleaseView() {
    StateView* view = _currentStateView.Get();
    _currentStateView = {};
    if (!view) return;
    // Read before DeInitialize, because DeSpawn needs the state and should not depend on what the
    // view still holds afterwards.
    MergeElementState* state = view->State();
    view->DeInitialize();
    if (state && _spawner) _spawner->DeSpawn(*state, view->GetNode());
}

}  // namespace Dravik
