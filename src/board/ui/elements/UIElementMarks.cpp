#include "board/ui/elements/UIElementMarks.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/elements/StateMergeElement.h"
#include "items/targets/ItemTargets.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIElementTargetIcon)
DESCRIBE(UIElementMaxRecipeLevelView)
void UIElementTargetIcon::Describe(Engine::Type<UIElementTargetIcon>& type) {
    type.Field("modeSwitcher", &UIElementTargetIcon::_modeSwitcher);
}
void UIElementMaxRecipeLevelView::Describe(Engine::Type<UIElementMaxRecipeLevelView>& type) {
    type.Field("ViewSwitcher", &UIElementMaxRecipeLevelView::ViewSwitcher);
}

void UIElementTargetIcon::OnInitialize() {
    element = Owner()->Element();
    if (auto* state = dynamic_cast<StateMergeElement*>(element.get()); state && state->Machine())
        state->Machine()->OnStateChange().Add(this, &UIElementTargetIcon::OnStateChange);
    if (element) element->OnEnableStateChange().Add(this, &UIElementTargetIcon::OnEnableChange);
    targets = Engine::Ref<ItemTargets>(ItemTargets::Current());
    if (targets) targets->OnTargetsChangedEvent.Add(this, &UIElementTargetIcon::Refresh);
    Refresh();
}

void UIElementTargetIcon::OnDeInitialize() {
    if (auto* state = dynamic_cast<StateMergeElement*>(element.get()); state && state->Machine())
        state->Machine()->OnStateChange().Remove(this, &UIElementTargetIcon::OnStateChange);
    if (element) element->OnEnableStateChange().Remove(this, &UIElementTargetIcon::OnEnableChange);
    if (targets) targets->OnTargetsChangedEvent.Remove(this, &UIElementTargetIcon::Refresh);
    targets = {};
    element.reset();
}

void UIElementTargetIcon::OnStateChange(MergeElementState*) { Refresh(); }
void UIElementTargetIcon::OnEnableChange(bool) { Refresh(); }

void UIElementTargetIcon::Refresh() {
    const bool marked = element && element->IsEnable() && element->CanMove() && element->Data() && targets &&
                        targets->Contains(element->Data()->Item());
    if (_modeSwitcher) _modeSwitcher->Mode(marked ? 1 : 0);
}

void UIElementMaxRecipeLevelView::OnInitialize() {
    _element = Owner()->Element();
    int mode = 0;
    IBoard* board = _element ? _element->Board() : nullptr;
    if (IRecipe* recipe = board ? board->GetRecipe(_element->Data()) : nullptr) {
        const auto& links = recipe->Elements();
        auto found = std::find(links.begin(), links.end(), _element->Data());
        if (found != links.end() && found != links.begin() && found == links.end() - 1) mode = 1;
    }
    if (ViewSwitcher) ViewSwitcher->Mode(mode);
}

void UIElementMaxRecipeLevelView::OnDeInitialize() {
    if (ViewSwitcher) ViewSwitcher->Mode(0);
    _element.reset();
}

}  // namespace Dravik
