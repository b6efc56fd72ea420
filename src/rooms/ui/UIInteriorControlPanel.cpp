/*
 * Lets the player pay for a stage by dragging an icon and then choose its look. DraggableIcon
 * turns pointer movement into events, UISwapElement shows the price and highlights the target
 * under the pointer, and UIInteriorControlPanel switches between this swipe and the look chooser.
 * Init begins with DeInit, which drops the subscriptions and outdates a pending swipe through the
 * generation counter. An accepted drag reaches OnSwap, which takes the price, picks a look and
 * opens the chooser as already paid.
 */
#include "rooms/ui/UIInteriorControlPanel.h"

#include <cmath>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/PlayerItems.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/Room.h"
#include "rooms/ui/InteriorVariants.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/soaring/SoaringTextItems.h"

namespace Dravik {

DESCRIBE(DraggableIcon)
void DraggableIcon::Describe(Engine::Type<DraggableIcon>& type) { type.Field("image", &DraggableIcon::image); }

void DraggableIcon::Init(const std::string& sprite) {
    if (image) image->SetSprite(Engine::SpriteHandle(sprite));
}

void DraggableIcon::OnDrag(Engine::PointerEventData& data) {
    if (image) {
        Engine::Canvas* canvas = GetNode().GetComponentInParent<Engine::Canvas>();
        // Pointer positions are in screen pixels and anchored positions in canvas units: a drag of
        // 120 pixels at scale 2 moves the icon by 60. Without a canvas or a positive scale, 1 is
        // used, which also avoids dividing by zero.
        const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
        // The offset is measured from the press point each time, not added up, so the icon's
        // resting place must be (0, 0), where OnEndDrag puts it back.
        if (auto* rect = image->GetNode().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition((data.position - data.pressPosition) / scale);
    }
    OnDragInProcess.Raise();
}

void DraggableIcon::OnEndDrag(Engine::PointerEventData& data) {
    if (image)
        if (auto* rect = image->GetNode().GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    const Engine::Vec2 moved = data.position - data.pressPosition;
    // The flag means "cancelled". It compares the straight distance from press to release, in
    // unscaled pointer units: 30 across and 40 up give 50, which passes a minimum of 50 but not
    // one of 51. A drag that returns to its start counts as 0, however long its path.
    OnDragEnd.Raise(std::hypot(moved.x, moved.y) < minimumDrag);
}

DESCRIBE(UISwapElement)
void UISwapElement::Describe(Engine::Type<UISwapElement>& type) {
    type.Field("priceIcon", &UISwapElement::priceIcon);
    type.Field("priceText", &UISwapElement::priceText);
    type.Field("elementIcon", &UISwapElement::elementIcon);
    type.Field("movableRoot", &UISwapElement::movableRoot);
    type.Field("roomTransform", &UISwapElement::roomTransform);
    type.Field("offsetRoot", &UISwapElement::offsetRoot);
    type.Field("positionMode", &UISwapElement::positionMode);
    type.Field("targetCircle", &UISwapElement::targetCircle);
    type.Field("fillEffectSwitcher", &UISwapElement::fillEffectSwitcher);
}

void UISwapElement::Show(IRoom* shownRoom, const RoomStage* stage) {
    room = shownRoom;
    step = stage;
    if (!room || !step) return;
    // Only the first item of a price is shown. An empty price leaves the icon and text from the
    // previous stage.
    if (!step->price.empty()) {
        const Item& first = step->price.front();
        if (priceIcon) priceIcon->SetSprite(first.Icon());
        if (priceText) priceText->SetText(_DoubleShortenedHelper::ToStringShortened(first.Count()));
    }
    const RoomItemGroup* group = room->Data().GetGroup(step->name);
    if (elementIcon) {
        // Levels count from 1 and the list from 0, so level 3 takes levels[2]. A level outside the
        // list keeps the old picture.
        if (group && step->level >= 1 && static_cast<size_t>(step->level) <= group->levels.size())
            if (elementIcon->image)
                elementIcon->image->SetSprite(group->levels[static_cast<size_t>(step->level) - 1].icon);
        // Removing before adding keeps a repeated Show without a Hide from subscribing twice,
        // which would raise OnDragEnd twice for one drag.
        elementIcon->OnDragEnd.Remove(this, &UISwapElement::DragEnd);
        elementIcon->OnDragInProcess.Remove(this, &UISwapElement::OnDragInProccess);
        elementIcon->OnDragEnd.Add(this, &UISwapElement::DragEnd);
        elementIcon->OnDragInProcess.Add(this, &UISwapElement::OnDragInProccess);
    }
    if (group) {
        if (movableRoot) movableRoot->SetAnchoredPosition(group->bubbleNode);
        if (offsetRoot && roomTransform) {
            // Takes over the room's anchors and pivot, so that the offset root is laid out in its
            // parent by the same rules as the room.
            offsetRoot->SetAnchors(roomTransform->AnchorMin(), roomTransform->AnchorMax());
            offsetRoot->SetPivot(roomTransform->Pivot());
        }
        // A camera y of 1 or more selects position mode 1, anything below it mode 0.
        if (positionMode) positionMode->Mode(group->cameraNode.y >= 1 ? 1 : 0);
    }
}

void UISwapElement::Hide() {
    if (elementIcon) {
        elementIcon->OnDragEnd.Remove(this, &UISwapElement::DragEnd);
        elementIcon->OnDragInProcess.Remove(this, &UISwapElement::OnDragInProccess);
    }
    // After the removal DragEnd is no longer heard, so a drag cut short by hiding must have its
    // highlight reset here.
    SetFill(0);
}

void UISwapElement::SetFill(int mode) {
    if (fillEffectSwitcher) fillEffectSwitcher->Mode(mode);
}

void UISwapElement::OnDragInProccess() { CheckCrossingBoards(); }

void UISwapElement::CheckCrossingBoards() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    const Engine::PointerEventData* pointer = events ? events->Pointer(0) : nullptr;
    bool over = false;
    if (pointer && targetCircle) {
        std::vector<Engine::RaycastResult> hits;
        events->RaycastAll(*pointer, hits);
        // Every hit is examined, not just the topmost, since the dragged icon itself may lie
        // between the pointer and the target.
        for (const Engine::RaycastResult& hit : hits)
            if (hit.node && hit.node.Get() == targetCircle.Get()) over = true;
    }
    if (over) {
        // This runs on each drag event, so the sound is tied to the change from 0 to 1. The test
        // must come before SetFill(1), or it would never find 0.
        if (fillEffectSwitcher && fillEffectSwitcher->Mode() == 0) Sound::Play("swipe");
        SetFill(1);
    } else {
        SetFill(0);
    }
}

void UISwapElement::DragEnd(bool cancelled) {
    SetFill(0);
    // Turns the icon's "cancelled" into the "accepted" that OnSwap expects.
    OnDragEnd.Raise(!cancelled);
}

DESCRIBE(UIInteriorControlPanel)
void UIInteriorControlPanel::Describe(Engine::Type<UIInteriorControlPanel>& type) {
    type.Field("variants", &UIInteriorControlPanel::variants);
    type.Field("swapUIBuyElement", &UIInteriorControlPanel::swapUIBuyElement);
    type.Field("modeSwitcher", &UIInteriorControlPanel::modeSwitcher);
}

void UIInteriorControlPanel::SetMode(InteriorWindowMode value) {
    mode = value;
    // The enum's numeric values serve as the switcher's mode indices, so the two must be kept in
    // step.
    if (modeSwitcher) modeSwitcher->Mode(static_cast<int>(value));
}

void UIInteriorControlPanel::Init(IRoom* room, const RoomStage* stage, bool paid) {
    // Clears the previous stage's subscriptions first, so calling Init repeatedly does not stack
    // handlers. With a null room or stage the panel simply stays hidden.
    DeInit();
    _currentRoom = room;
    currentStage = stage;
    if (!room || !stage) return;
    if (variants) {
        variants->OnPickVariant.Add(this, &UIInteriorControlPanel::OnPickVariant);
        variants->OnBackPress.Add(this, &UIInteriorControlPanel::RaiseNeedClose);
    }
    // The swipe exists only to take a price. A paid or complete stage, or a panel without the
    // swipe element, goes straight to the chooser.
    if (paid || room->StepComplete(*stage) || !swapUIBuyElement) {
        SetMode(InteriorWindowMode::Variants);
        if (variants) variants->OfferVariants(room, stage, paid);
        return;
    }
    SetMode(InteriorWindowMode::AllHide);
    swapUIBuyElement->OnDragEnd.Add(this, &UIInteriorControlPanel::OnSwap);
    Engine::Ref<UIInteriorControlPanel> self(this);
    // The delayed call remembers the counter's present value. If it was 7 and DeInit has made it 8
    // before the 0.4 seconds are over, the call does nothing, so a closed or reused panel does not
    // bring up an outdated swipe. The weak pointer covers a counter that is gone.
    std::weak_ptr<int> pending = generation;
    const int expected = *generation;
    Delay::CallIn(
        [self, pending, expected] {
            const std::shared_ptr<int> now = pending.lock();
            if (!self || !now || *now != expected || !self->swapUIBuyElement) return;
            self->SetMode(InteriorWindowMode::Swipe);
            self->swapUIBuyElement->Show(self->_currentRoom, self->currentStage);
        },
        0.4f);
}

void UIInteriorControlPanel::DeInit() {
    ++*generation;
    SetMode(InteriorWindowMode::AllHide);
    if (swapUIBuyElement) {
        swapUIBuyElement->Hide();
        swapUIBuyElement->OnDragEnd.Remove(this, &UIInteriorControlPanel::OnSwap);
    }
    if (variants) {
        variants->OnPickVariant.Remove(this, &UIInteriorControlPanel::OnPickVariant);
        variants->OnBackPress.Remove(this, &UIInteriorControlPanel::RaiseNeedClose);
    }
}

void UIInteriorControlPanel::OnPickVariant(IRoom*, const RoomStage*, std::string) { OnNeedClose.Raise(); }

// Returns the first look without an unlock entry that is not the default, otherwise the default if
// it has no such entry, otherwise an empty string. With a free default, a locked second look and a
// free third, the third is returned.
std::string UIInteriorControlPanel::SwapVariant(const IRoom& room, const RoomStage& stage) {
    const RoomData& data = room.Data();
    const RoomItemGroup* group = data.GetGroup(stage.name);
    const RoomItem* item = data.GetItem(stage.name);
    if (!item) return {};
    std::string firstFree;
    bool anyFree = false;
    for (const ItemVariant& variant : item->variants) {
        if (group && group->ItemVariantUnlock(variant.name)) continue;
        // The default look changes nothing: a swap that picked it would leave the stage unfinished and unpaid.
        if (variant.name != data.defaultVariant) return variant.name;
        if (!anyFree) firstFree = variant.name;
        anyFree = true;
    }
    return firstFree;
}

void UIInteriorControlPanel::OnSwap(bool accepted) {
    if (!accepted || !_currentRoom || !currentStage) return;
    PlayerItems* items = PlayerItems::Current();
    // Nothing has changed yet when the price cannot be paid: the swipe stays up and subscribed, so
    // the player can drag again later.
    if (!items || !items->CanRemoveItems(&currentStage->price)) {
        InteriorController::OnNotEnoughMoney.Raise();
        SoaringTextItems::Show(currentStage->price, Language::Get("low_money2"), 2.5f);
        return;
    }
    items->RemoveItems(&currentStage->price, &GetNode(), DisplayType::Normal);
    _currentRoom->PickVariantInStage(*currentStage, SwapVariant(*_currentRoom, *currentStage));
    SetMode(InteriorWindowMode::Variants);
    const RoomStage* stage = swapUIBuyElement ? swapUIBuyElement->CurrentStep() : currentStage;
    if (swapUIBuyElement) {
        swapUIBuyElement->Hide();
        // The stage is paid, so further drags must not reach OnSwap and take the price again.
        swapUIBuyElement->OnDragEnd.Remove(this, &UIInteriorControlPanel::OnSwap);
    }
    // Paid now, though a look shown after a delay leaves the stage unfinished for a moment.
    if (variants) variants->OfferVariants(_currentRoom, stage ? stage : currentStage, true);
}

}  // namespace Dravik
