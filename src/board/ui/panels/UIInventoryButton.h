#pragma once
// The inventory's button on the merge window, also a drop zone for elements.
#include <string>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class Animator;
class Button;
class RectTransform;
}  // namespace Engine

namespace Dravik {

class DraggableUIObject;
class UIBoardElement;

/// Opens the inventory window, and takes the selected element into the inventory when it is dragged onto the
/// button. A bubble, or an element the inventory cannot take, stays on the board; a full inventory says so in a
/// toast. The animator shows whether an element is dragged, over the zone, and whether it would fit.
class UIInventoryButton : public UISubMergeElement {
    DESCRIBED(UIInventoryButton, UISubMergeElement)

public:
    void OpenInventory();
    /// Whether the dragged view stands in the drop zone: the diamond |x| + |y| <= half the zone's width around
    /// its pivot.
    bool CheckCrossing();

    Engine::Ref<Engine::Button> inventoryButton;
    Engine::Ref<Engine::RectTransform> _boxRect;
    Engine::Ref<Engine::Animator> animator;
    std::string dragging = "dragging";
    std::string active = "active";
    std::string full = "full";
    std::string isFullTag = "buy_cell2";
    std::string removeSound;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnElementSelected(const ElementPtr& element);
    void SelectLater();
    void DragSubscribe();
    void DragUnsubscribe();
    void OnDragBegin();
    void OnDrag();
    void OnDragEnd();

    Engine::Ref<UIBoardElement> uiElement;
    Engine::Ref<DraggableUIObject> _draggableUIObject;
    bool overZone = false;
};

}  // namespace Dravik
