#pragma once
// The window of the board's inventory.
#include <functional>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class GUIList;
class IBoard;
class ItemPrefab;
class Inventory;

/// One place of the inventory window: a stored element's icon, or an empty place. Tapping a stored element runs
/// the window's action; its info button opens the element's chain hint.
class UIInventoryItem : public GUIItem {
    DESCRIBED(UIInventoryItem, GUIItem)

public:
    using Action = std::function<void(UIInventoryItem&)>;
    using GUIItem::Init;
    void Init(IBoard* board, ElementPtr element, bool showInfoButton, Action onClickAction);
    void Deinit() override;
    const ElementPtr& Element() const { return _element; }

    void OnButtonClick();
    void OnInfoButtonClick();

    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Button> elementButton;
    Engine::Ref<Engine::Button> infoButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ElementPtr _element;
    Action onClickAction;
    IBoard* board = nullptr;
    Engine::Ref<Engine::Object> boardLife;
};

/// Lists the stored elements, empty places up to the capacity and the button that buys the next place. Tapping a
/// stored element puts it in the first free cell of the board; a full board leaves it stored. It listens to the
/// inventory only while open.
class UIInventory : public WindowBase {
    DESCRIBED(UIInventory, WindowBase)

public:
    void Open(Dravik::Inventory* inventory, IBoard* board);
    using WindowBase::Open;
    void RefreshElements();
    void UpdatePrice();
    void Upgrade(ItemPrefab& button);
    void OnElementClick(UIInventoryItem& slot);

    bool closeOnRemove = false;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<GUIList> elementList;
    Engine::Ref<ItemPrefab> extendButton;
    Engine::Ref<Engine::Node> extendTransform;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    IBoard* Board() const { return boardLife ? _board : nullptr; }
    void OnElementAdded(const ElementPtr& element);
    void OnElementRemoved(const ElementPtr& element);
    void OnSizeUpgraded(int32_t level);
    void CloseByButton();

    Engine::Ref<Dravik::Inventory> _inventory;
    IBoard* _board = nullptr;
    Engine::Ref<Engine::Object> boardLife;
    /// The inventory whose events the open window listens to.
    Engine::Ref<Dravik::Inventory> listened;
};

}  // namespace Dravik
