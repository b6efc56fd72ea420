/*
 * Switches on a special look when the name of the bound element's definition is in the elementData
 * list. Binding first turns the animator and the copied icon off, since a pooled view may come
 * from a listed element, and applies the look only on a match. Unbinding turns the look off and
 * makes the node with the state views active again.
 */
#include "board/ui/elements/UICustomElementView.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/definitions/ElementData.h"
#include "board/ui/states/UIElementStateViews.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace Dravik {

DESCRIBE(UICustomElementView)
void UICustomElementView::Describe(Engine::Type<UICustomElementView>& type) {
    type.Field("elementData", &UICustomElementView::elementData);
    type.Field("useDublicateImageForAnimationPurpose", &UICustomElementView::useDublicateImageForAnimationPurpose);
    type.Field("ImageDublicate", &UICustomElementView::ImageDublicate);
    type.Field("takeControlOverStatesViews", &UICustomElementView::takeControlOverStatesViews);
    type.Field("statesTransform", &UICustomElementView::statesTransform);
    type.Field("notTakeControlOverCertainStateViews", &UICustomElementView::notTakeControlOverCertainStateViews);
    type.Field("animator", &UICustomElementView::animator);
}

void UICustomElementView::TurnOff() {
    if (animator) animator->SetBool("enabled", false);
    if (ImageDublicate) ImageDublicate->GetNode().SetActive(false);
}

void UICustomElementView::OnInitialize() {
    TurnOff();
    element = Owner()->Element();
    stateView = Engine::Ref<UIElementStateViews>(Owner()->GetViewComponent<UIElementStateViews>());
    ElementData* data = element ? element->Data() : nullptr;
    // An empty list matches nothing, and an element without a definition is treated like an
    // unlisted one.
    if (!data || std::find(elementData.begin(), elementData.end(), data->Name()) == elementData.end()) return;
    if (animator) animator->SetBool("enabled", true);
    if (useDublicateImageForAnimationPurpose && ImageDublicate) {
        ImageDublicate->GetNode().SetActive(true);
        ImageDublicate->SetSprite(data->Icon());
    }
    // The flag is passed on as the active state: false hides the node with the state views, true
    // keeps it shown.
    if (takeControlOverStatesViews && statesTransform) statesTransform->SetActive(notTakeControlOverCertainStateViews);
}

void UICustomElementView::OnDeInitialize() {
    TurnOff();
    if (statesTransform) statesTransform->SetActive(true);
    element.reset();
    stateView = {};
}

}  // namespace Dravik
