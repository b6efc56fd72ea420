#pragma once
// Small parts of the room screen's cells: the button that tells where a price item comes from, the item cell with
// a selection mark, and the video button offered only in some rooms.
#include <vector>

#include "base/Ref.h"
#include "windows/items/ItemPrefab.h"
#include "windows/video/VideoRotatingButton.h"

namespace Engine {
class Button;
}

namespace Dravik {

class ElementData;
class GUIItem;
class IRoom;
class InteriorView;
class ItemPrefabCustom;
class RoomData;

/// Opens the board's how-to-get window for the item of its cell; does nothing for an item that is no board
/// element or without a board.
class ElementInfoButton : public Engine::Component {
    DESCRIBED(ElementInfoButton, Engine::Component)

public:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<ItemPrefabCustom> itemPrefab;
    const ElementData* parentElementData = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CellInit(GUIItem&);
};

/// An item cell with a mark shown when it is the selected one.
class SingleMarkedItemPrefab : public ItemPrefab {
    DESCRIBED(SingleMarkedItemPrefab, ItemPrefab)

public:
    using ItemPrefab::Init;
    void Init(ItemData* item, bool selected);

    Engine::Ref<Engine::Node> mark;
};

/// A rewarded-video button offered only while the room behind the screens is one of `roomData`.
class UIRoomDependentVideoButton : public VideoRotatingButton {
    DESCRIBED(UIRoomDependentVideoButton, VideoRotatingButton)

public:
    std::vector<RoomData*> roomData;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool IsVideoReady() override;

private:
    void OnRoomWasView(IRoom* room, InteriorView* view);
};

}  // namespace Dravik
