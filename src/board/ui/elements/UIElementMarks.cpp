/*
 * Switches marks on an element view between mode 0 and mode 1. UIElementMark holds the common
 * part: it subscribes to the element's events, lets the subclass subscribe through Listen(), and
 * routes these events to Refresh(), which asks Wants(). UIElementTargetIcon answers from the
 * current targets. UIElementMaxRecipeLevelView stands apart: it works out its mode once at binding
 * and listens to nothing.
 */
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

DESCRIBE(UIElementMark)
DESCRIBE(UIElementTargetIcon)
DESCRIBE(UIElementMaxRecipeLevelView)
void UIElementMark::Describe(Engine::Type<UIElementMark>& type) {
    type.Field("modeSwitcher", &UIElementMark::_modeSwitcher);
}
void UIElementTargetIcon::Describe(Engine::Type<UIElementTargetIcon>&) {}
void UIElementMaxRecipeLevelView::Describe(Engine::Type<UIElementMaxRecipeLevelView>& type) {
    type.Field("ViewSwitcher", &UIElementMaxRecipeLevelView::ViewSwitcher);
}

void UIElementMark::OnInitialize() {
    element = Owner()->Element();
    if (auto* state = dynamic_cast<StateMergeElement*>(element.get()); state && state->Machine())
        state->Machine()->OnStateChange().Add(this, &UIElementMark::OnStateChange);
    if (element) element->OnEnableStateChange().Add(this, &UIElementMark::OnEnableChange);
    // Listen() comes before Refresh() because Wants() may read what it sets up, as with the
    // targets reference in UIElementTargetIcon.
    Listen();
    Refresh();
}

void UIElementMark::OnDeInitialize() {
    StopListening();
    if (auto* state = dynamic_cast<StateMergeElement*>(element.get()); state && state->Machine())
        state->Machine()->OnStateChange().Remove(this, &UIElementMark::OnStateChange);
    if (element) element->OnEnableStateChange().Remove(this, &UIElementMark::OnEnableChange);
    element.reset();
    // Leaves the pooled view unmarked for its next element.
    if (_modeSwitcher) _modeSwitcher->Mode(0);
}

void UIElementMark::OnStateChange(MergeElementState*) { Refresh(); }
void UIElementMark::OnEnableChange(bool) { Refresh(); }

void UIElementMark::Refresh() {
    // The checks run left to right, so Wants() is only called with an existing item.
    const bool marked = element && element->IsEnable() && element->CanMove() && element->Data() &&
                        element->Data()->Item() && Wants(*element->Data()->Item());
    if (_modeSwitcher) _modeSwitcher->Mode(marked ? 1 : 0);
}

void UIElementTargetIcon::Listen() {
    targets = Engine::Ref<ItemTargets>(ItemTargets::Current());
    // The cast gives the event the base pointer that goes with the base class method;
    // StopListening() passes the same pair to remove it.
    if (targets) targets->OnTargetsChangedEvent.Add(static_cast<UIElementMark*>(this), &UIElementMark::Refresh);
}

void UIElementTargetIcon::StopListening() {
    if (targets) targets->OnTargetsChangedEvent.Remove(static_cast<UIElementMark*>(this), &UIElementMark::Refresh);
    targets = {};
}

bool UIElementTargetIcon::Wants(const ItemData& item) const { return targets && targets->Contains(&item); }

void UIElementMaxRecipeLevelView::OnInitialize() {
    _element = Owner()->Element();
    int mode = 0;
    IBoard* board = _element ? _element->Board() : nullptr;
    if (IRecipe* recipe = board ? board->GetRecipe(_element->Data()) : nullptr) {
        const auto& links = recipe->Elements();
        auto found = std::find(links.begin(), links.end(), _element->Data());
        // In a chain of three, the third link is at end - 1 and gets mode 1. In a chain of one,
        // the sole link is also the first, so it stays at mode 0.
        if (found != links.end() && found != links.begin() && found == links.end() - 1) mode = 1;
    }
    if (ViewSwitcher) ViewSwitcher->Mode(mode);
}

void UIElementMaxRecipeLevelView::OnDeInitialize() {
    if (ViewSwitcher) ViewSwitcher->Mode(0);
    _element.reset();
}

}  // namespace Dravik
