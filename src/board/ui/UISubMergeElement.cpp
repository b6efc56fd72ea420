/*
 * Links a part of the merge window to that window: the accessors go from OwnerWindow() to
 * Context() and on to the board, inventory or funnel, giving null as soon as one step is missing.
 */
#include "board/ui/UISubMergeElement.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIMerge.h"

namespace Dravik {

DESCRIBE(UISubMergeElement)
void UISubMergeElement::Describe(Engine::Type<UISubMergeElement>&) {}

UIMerge* UISubMergeElement::OwnerWindow() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!ownerWindow) ownerWindow = Engine::Ref<UIMerge>(GetNode().GetComponentInParent<UIMerge>(true));
    return ownerWindow.Get();
}

MergeContext* UISubMergeElement::Context() {
    UIMerge* window = OwnerWindow();
    return window ? window->Context() : nullptr;
}

IBoard* UISubMergeElement::Board() {
    MergeContext* context = Context();
    return context ? context->Board() : nullptr;
}

Dravik::Inventory* UISubMergeElement::Inventory() {
    MergeContext* context = Context();
    return context ? context->Inventory() : nullptr;
}

Dravik::Funnel* UISubMergeElement::Funnel() {
    MergeContext* context = Context();
    return context ? context->Funnel() : nullptr;
}

void UISubMergeElement::OnEnable() {
    if (Context()) OnShow();
}

void UISubMergeElement::OnDisable() {
    if (Context()) OnHide();
}

}  // namespace Dravik
