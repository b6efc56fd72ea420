/*
 * Switches the listed objects off while a bubble is selected and on for any other selection.
 * Showing subscribes to the board's selection event, and hiding unsubscribes but leaves the
 * objects as they last were.
 */
#include "board/ui/BubbleElementCheckerAndDisablerOtherObjects.h"

#include "base/Describe.h"
#include "board/model/elements/DecoratorElements.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(BubbleElementCheckerAndDisablerOtherObjects)
void BubbleElementCheckerAndDisablerOtherObjects::Describe(
    Engine::Type<BubbleElementCheckerAndDisablerOtherObjects>& type) {
    type.Field("disableObjects", &BubbleElementCheckerAndDisablerOtherObjects::disableObjects);
}

void BubbleElementCheckerAndDisablerOtherObjects::OnShow() {
    IBoard* board = Board();
    if (!board) return;
    board->OnElementSelected().Add(this, &BubbleElementCheckerAndDisablerOtherObjects::OnElementSelected);
    // The selection may predate the subscription, so it is applied here by hand.
    OnElementSelected(board->SelectedElement());
}

void BubbleElementCheckerAndDisablerOtherObjects::OnHide() {
    if (IBoard* board = Board())
        board->OnElementSelected().Remove(this, &BubbleElementCheckerAndDisablerOtherObjects::OnElementSelected);
}

void BubbleElementCheckerAndDisablerOtherObjects::OnElementSelected(const ElementPtr& element) {
    // The cast of a null element gives null, so having nothing selected shows the objects.
    const bool bubble = dynamic_cast<const BubbleElement*>(element.get()) != nullptr;
    for (const Engine::Ref<Engine::Node>& object : disableObjects)
        if (object) object->SetActive(!bubble);
}

}  // namespace Dravik
