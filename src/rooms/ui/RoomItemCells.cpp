/*
 * Ties three small widgets to events raised elsewhere. The info button keeps the board element of
 * its cell's item, looked up again when the cell raises OnInit, and its click hands that element
 * to the hint window. The marked cell sets its mark and then leaves the rest to the ordinary item
 * init. The video button narrows the base class's readiness to the listed rooms and asks for a
 * refresh when a room comes into view.
 */
#include "rooms/ui/RoomItemCells.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/PlayButton.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "items/definitions/ItemData.h"
#include "rooms/model/Room.h"
#include "rooms/model/RoomDataCodec.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Dravik {

DESCRIBE(ElementInfoButton)
void ElementInfoButton::Describe(Engine::Type<ElementInfoButton>& type) {
    type.Field("button", &ElementInfoButton::button);
    type.Field("itemPrefab", &ElementInfoButton::itemPrefab);
}

void ElementInfoButton::OnCreate() {
    if (itemPrefab) itemPrefab->OnInit.Add(this, &ElementInfoButton::CellInit);
    if (button) button->onClick.Listeners().Add(this, &ElementInfoButton::OnClick);
}

void ElementInfoButton::OnDestroy() {
    if (itemPrefab) itemPrefab->OnInit.Remove(this, &ElementInfoButton::CellInit);
    if (button) button->onClick.Listeners().Remove(this, &ElementInfoButton::OnClick);
}

void ElementInfoButton::CellInit(GUIItem&) {
    // The delayed call can outlive the button, so it captures a Ref and tests it instead of using
    // a bare this.
    Engine::Ref<ElementInfoButton> self(this);
    // The cell has its item only once its own init has run to the end.
    Delay::Call([self] {
        if (!self) return;
        // A cell left without an item clears the element, so a click cannot open the hint of the
        // item shown before.
        const ItemData* item = self->itemPrefab ? self->itemPrefab->ItemData() : nullptr;
        self->parentElementData = item ? ElementDatabase::GetElementDataFromItemData(item) : nullptr;
    });
}

void ElementInfoButton::OnClick() {
    MergeContext* board = PlayButton::CurrentBoard();
    GUIManager* manager = GUIManager::Instance();
    MergeItemHintWindow* window = manager ? manager->GetWindow<MergeItemHintWindow>() : nullptr;
    // A click that comes before the delayed part of CellInit has first run finds no element and
    // ends here too.
    if (!parentElementData || !board || !board->Board() || !window) return;
    window->Open(board->Board(), parentElementData);
}

DESCRIBE(SingleMarkedItemPrefab)
void SingleMarkedItemPrefab::Describe(Engine::Type<SingleMarkedItemPrefab>& type) {
    type.Field("mark", &SingleMarkedItemPrefab::mark);
}

// A null item still updates the mark but skips the base init, so the rest of the cell is left as
// it was.
void SingleMarkedItemPrefab::Init(ItemData* item, bool selected) {
    if (mark) mark->SetActive(selected);
    if (item) ItemPrefab::Init(item, ExLocalization::Localize(item->Name()), true, false);
}

DESCRIBE(UIRoomDependentVideoButton)
void UIRoomDependentVideoButton::Describe(Engine::Type<UIRoomDependentVideoButton>& type) {
    type.Field("roomData", &UIRoomDependentVideoButton::roomData);
}

void UIRoomDependentVideoButton::OnCreate() {
    VideoRotatingButton::OnCreate();
    InteriorViewController::OnRoomWasView.Add(this, &UIRoomDependentVideoButton::OnRoomWasView);
}

void UIRoomDependentVideoButton::OnDestroy() {
    // Reverse order of OnCreate: room events stop arriving before the base class takes itself
    // down.
    InteriorViewController::OnRoomWasView.Remove(this, &UIRoomDependentVideoButton::OnRoomWasView);
    VideoRotatingButton::OnDestroy();
}

// The arguments are not needed, because IsVideoReady asks the background controller for the room
// itself.
void UIRoomDependentVideoButton::OnRoomWasView(IRoom*, InteriorView*) { RefreshRotating(); }

bool UIRoomDependentVideoButton::IsVideoReady() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* room = background ? background->CurrentRoom() : nullptr;
    if (!room) return false;
    // Rooms are matched by ID, not by pointer, and null entries are skipped. An empty list matches
    // no room, so the button is then not ready anywhere.
    const bool listed = std::any_of(roomData.begin(), roomData.end(),
                                    [room](const RoomData* data) { return data && data->ID() == room->Data().ID(); });
    return listed && VideoRotatingButton::IsVideoReady();
}

}  // namespace Dravik
