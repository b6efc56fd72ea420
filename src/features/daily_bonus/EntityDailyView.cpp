/*
 * Ties a map building's daily bonus entity to its visuals. Init stores the entity and subscribes
 * to its events, to the static repair events and to the map's tap list. Changes of state, data,
 * collection or repair lead to Refresh, which works out the display mode and the bubble's
 * visibility anew from the entity. A collection arrives as two events, and the item changes
 * between them are held back and then played as drops. Taps serve the repair, not the bonus. While
 * the entity reference is empty, refreshes and taps do nothing.
 */
#include "features/daily_bonus/EntityDailyView.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "entities/custom/CustomComponentsController.h"
#include "features/daily_bonus/EntityDaily.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/BubbleNode.h"
#include "town/objects/ComponentMapObject.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(EntityDailyView)

namespace {
const Engine::Key kDailyBubbleGroup("daily");
}  // namespace

void EntityDailyView::Describe(Engine::Type<EntityDailyView>& type) {
    // None of these fields is marked as required, so the code has to cope without them: a missing
    // drop point falls back to the view's own node, and a missing switcher is skipped.
    type.Field("itemDropPoint", &EntityDailyView::itemDropPoint);
    type.Field("dropTimeout", &EntityDailyView::dropTimeout);
    type.Field("viewModeSwitcher", &EntityDailyView::viewModeSwitcher);
    type.Field("staticBubbleIcon", &EntityDailyView::staticBubbleIcon);
    type.Field("staticBubbleSprite", &EntityDailyView::staticBubbleSprite);
    type.Field("collectSound", &EntityDailyView::collectSound);
}

void EntityDailyView::Init(EntityBase& entity, EntityData&) {
    // Any other kind of entity leaves the view unbound.
    auto* daily = dynamic_cast<EntityDaily*>(&entity);
    if (!daily) return;
    // Must run before entityDaily is replaced, because it finds the old handlers through that
    // reference.
    Unsubscribe();
    entityDaily = daily;
    CreateBubble();
    daily->OnBeforeCollected.Add(this, &EntityDailyView::OnBeforeCollected);
    daily->OnCollected.Add(this, &EntityDailyView::OnCollected);
    daily->OnStateChangedEvent.Add(this, &EntityDailyView::OnStateChanged);
    daily->OnDataUpdate().Add(this, &EntityDailyView::OnDataUpdate);
    // These events are static and fire for other buildings too, so OnRepairChanged compares the
    // entity first.
    for (auto* event : {&CCRepairableController::OnRepairStart, &CCRepairableController::OnRepairFinished,
                        &CCRepairableController::OnRepairComplete})
        event->Add(this, &EntityDailyView::OnRepairChanged);
    if (auto* map = daily->GetData<ComponentMapObjectData>()) {
        Engine::Ref<EntityDailyView> self(this);
        // The view's own address is the key, which lets Unsubscribe erase exactly this entry. The
        // handler checks its reference and answers false once the view is gone.
        map->OnSelectFirst.emplace_back(Engine::Key(this),
                                        [self](bool isOwnPlayer) { return self ? self->OnTap(isOwnPlayer) : false; });
    }
    Refresh();
}

// Undoes the subscriptions made on the entity itself; the static repair events are left to
// OnDestroy. Clearing the reference at the end makes a second call return at once.
void EntityDailyView::Unsubscribe() {
    EntityDaily* daily = entityDaily.Get();
    if (!daily) return;
    daily->OnBeforeCollected.Remove(this, &EntityDailyView::OnBeforeCollected);
    daily->OnCollected.Remove(this, &EntityDailyView::OnCollected);
    daily->OnStateChangedEvent.Remove(this, &EntityDailyView::OnStateChanged);
    daily->OnDataUpdate().Remove(this, &EntityDailyView::OnDataUpdate);
    if (auto* map = daily->GetData<ComponentMapObjectData>()) {
        const Engine::Key key(this);
        std::erase_if(map->OnSelectFirst, [key](const auto& entry) { return entry.first == key; });
    }
    entityDaily = nullptr;
}

void EntityDailyView::OnDestroy() {
    Unsubscribe();
    for (auto* event : {&CCRepairableController::OnRepairStart, &CCRepairableController::OnRepairFinished,
                        &CCRepairableController::OnRepairComplete})
        event->Remove(this, &EntityDailyView::OnRepairChanged);
}

// Gives null when the entity has no bubble node or no group comes back, leaving bubbleIcon as it
// was. The new icon's visibility is not decided here, so callers follow up with Refresh.
BubbleIcon* EntityDailyView::CreateBubble() {
    EntityDaily* daily = entityDaily.Get();
    auto* node = daily ? dynamic_cast<BubbleNode*>(daily->BubbleNode()) : nullptr;
    if (!node) return nullptr;
    BubbleGroup* group = node->GroupAdd(kDailyBubbleGroup, 0, true);
    if (!group) return nullptr;
    Engine::SpriteHandle sprite = staticBubbleSprite;
    if (!staticBubbleIcon) {
        const std::vector<Item> today = daily->TodayRewards();
        sprite = {};
        // Without this check there would be no valid index to pick; an empty day keeps the empty
        // sprite.
        if (!today.empty()) {
            const int pick = Engine::Random::Shared().Range(0, static_cast<int>(today.size()));
            if (ItemData* data = today[static_cast<size_t>(pick)].Data()) sprite = data->Icon();
        }
    }
    bubbleIcon = ExBubbleIcon::Icon(*group, sprite, BubbleType::Drop);
    return bubbleIcon.Get();
}

int EntityDailyView::ViewDisplayMode() const { return displayMode; }

void EntityDailyView::ViewDisplayMode(int value) {
    displayMode = value;
    if (ModeSwitcher* switcher = viewModeSwitcher.Get()) switcher->Mode(value);
}

// A building that cannot be repaired is judged by its entity state alone. A repairable one stays
// hidden through every repair state but Complete, so Ready still hides the bubble.
bool EntityDailyView::Hidden() const {
    const EntityDaily* daily = entityDaily.Get();
    if (!daily || daily->CurrentEntityState() == EntityState::BROKEN) return true;
    return CCRepairableController::IsRepairable(daily) &&
           CCRepairableController::GetRepairState(daily) != CCRepairable::State::Complete;
}

void EntityDailyView::Refresh() {
    EntityDaily* daily = entityDaily.Get();
    if (!daily) return;
    // Mode 1 stands for a collected day and mode 0 for one still open, whatever the state of the
    // repair.
    ViewDisplayMode(daily->IsCollected() ? 1 : 0);
    auto* node = dynamic_cast<BubbleNode*>(daily->BubbleNode());
    const bool show = !daily->IsCollected() && !Hidden();
    // While the stall is broken only its own bubble hides: the node also carries the bubbles of errands about it.
    if (node && !Hidden()) node->GetNode().SetActive(true);
    // Set in both directions. An uncollected day with the repair in progress gives show = false,
    // and the same day after completion gives true.
    if (BubbleIcon* bubble = bubbleIcon.Get()) bubble->GetNode().SetActive(show);
}

void EntityDailyView::OnDataUpdate() {
    // A new day can bring other items, so the icon is chosen again before Refresh decides whether
    // it shows.
    CreateBubble();
    Refresh();
}

void EntityDailyView::OnStateChanged(EntityBase*, EntityState) { Refresh(); }

void EntityDailyView::OnRepairChanged(EntityBase* entity) {
    if (entity == entityDaily.Get()) Refresh();
}

// Opens the delay that OnCollected closes. The two must stay paired, or the item effects would
// remain held back.
void EntityDailyView::OnBeforeCollected() { PlayerItems::EffectDelayBegin(); }

void EntityDailyView::OnCollected() {
    Refresh();
    // Takes over the changes gathered since OnBeforeCollected, so that their source and display
    // type can be rewritten before they are played.
    PlayerItems::EffectStack batch = PlayerItems::EffectDelayEnd();
    Engine::Node* from = itemDropPoint ? itemDropPoint.Get() : &GetNode();
    for (PlayerItems::OnItemUpdateStack& change : batch.Stack) {
        change.Object = from;
        change.Type = DisplayType::Drop;
    }
    // The batch is moved away here, so edits to it have to come before this call.
    PlayerItems::EffectDelayExecute(std::move(batch), dropTimeout);
    if (!collectSound.empty()) Sound::Play(collectSound);
}

// Returns false when there is no repair step to take: no entity, not repairable, no repair data,
// or already complete. In the three unfinished states it returns true even for another player's
// tap, which starts nothing.
bool EntityDailyView::OnTap(bool isOwnPlayer) {
    EntityDaily* daily = entityDaily.Get();
    if (!daily || !CCRepairableController::IsRepairable(daily)) return false;
    CCRepairable* repair = CCRepairableController::GetRepairData(daily);
    if (!repair) return false;
    switch (repair->GetState()) {
        case CCRepairable::State::Complete: return false;
        case CCRepairable::State::Broken:
            if (isOwnPlayer) CCRepairableController::RepairStart(daily);
            return true;
        case CCRepairable::State::InProgress: {
            if (!isOwnPlayer) return true;
            // May be null, in which case the progress dialog gets a build time of 0.
            const CCRepairable::BuildPrice* pack = repair->RepairingData();
            Engine::Ref<EntityDailyView> self(this);
            GUIController::ShowProgress(std::any(daily->ViewObject()), repair->RepairingFinishTime(),
                                        pack ? pack->BuildTime() : 0, ComponentRepairable::EntityTitle(*daily),
                                        [self] {
                                            if (self) self->SpeedUp();
                                        },
                                        {}, {});
            return true;
        }
        case CCRepairable::State::Ready:
            if (isOwnPlayer) CCRepairableController::RepairComplete(daily);
            return true;
    }
    return true;
}

void EntityDailyView::SpeedUp() {
    EntityDaily* daily = entityDaily.Get();
    CCRepairable* repair = daily ? CCRepairableController::GetRepairData(daily) : nullptr;
    const ItemDatabase* items = ItemDatabase::Instance();
    // The dialog can outlive the repair state it was opened for, so the state is checked again
    // before a price is charged. A negative currency id counts as no currency.
    if (!repair || repair->GetState() != CCRepairable::State::InProgress || !items || items->bankCurrencyId() < 0)
        return;
    // With a finish time of 100 and a clock at 130 the difference of -30 becomes 0.
    const int64_t left = std::max<int64_t>(0, repair->RepairingFinishTime() - Clocks::time());
    // The upper cap is applied in 64 bits before the cast, since a larger value would not fit into
    // int32_t.
    const double price = GamePricing::SpeedUpPrice(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    // The payment callback holds the entity and not the view, so it still works if the view goes
    // away in the meantime.
    Engine::Ref<EntityBase> target(daily);
    Payment::Pay(
        Item(items->bankCurrencyId(), price),
        [target] {
            if (!target) return;
            CCRepairableController::RepairSpeedUp(target.Get());
            CCRepairableController::CheckState(target.Get());
        },
        {}, &GetNode());
}

}  // namespace Dravik
