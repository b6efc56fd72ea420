/*
 * Presents the delivery pot in three places: an order's entry in the window, one required item of
 * an order, and the button that leads to the pot. The entry and the button publish their state
 * through named bindings, which the layout looks up with FindBinding, while the goal drives its
 * item and switcher directly. The goal and the button also subscribe to events of what they show,
 * so each detaches from the old source before it takes a new one.
 */
#include "features/delivery_pot/ui/PotViews.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "features/delivery_pot/EntityQueuedInstantDelivery.h"
#include "player/Player.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Dravik {

DESCRIBE(PotDeliveryTarget)
void PotDeliveryTarget::Describe(Engine::Type<PotDeliveryTarget>& /*type*/) {}

IBindingDataType* PotDeliveryTarget::FindBinding(std::string_view name) {
    if (name == "Rewards") return &Rewards;
    if (name == "Switcher") return &Switcher;
    if (name == "Selector") return &Selector;
    if (name == "Tick") return &Tick;
    if (name == "Select") return &Select;
    return nullptr;
}

void PotDeliveryTarget::ApplyData(const std::shared_ptr<PotDeliveryData>& data) {
    const QuestInfo* order = data ? data->Quest.get() : nullptr;
    std::vector<Item> rewards;
    // Empty rewards and those without a valid item id are left out, so the list may be shorter
    // than the order's own.
    if (order)
        for (const auto& reward : order->Rewards)
            if (reward && reward->id() >= 0) rewards.push_back(reward->Item());
    Rewards.Replace(rewards);
    const PotSwitcher mode = data ? data->Mode : PotSwitcher::Disabled;
    Switcher.Set(mode);
    Selector.Set(mode == PotSwitcher::Disabled || !data ? PotSwitcher::Disabled : data->Selector);
    // An empty callback is published as null, so a listener can test the pointer alone instead of
    // calling an empty function, which would throw.
    Select.Set(data && data->OnClick ? std::make_shared<const std::function<void()>>(data->OnClick) : nullptr);
    // A completed order still sits in its slot, so it is excluded even if the player holds its
    // items again.
    const bool holds = order && !order->IsComplete() && UIPot::HoldsAll(*order);
    Tick.Set(holds ? PotSwitcher::Enabled : PotSwitcher::Disabled);
}

DESCRIBE(PotDeliveryGoal)
void PotDeliveryGoal::Describe(Engine::Type<PotDeliveryGoal>& type) {
    type.Field("item", &PotDeliveryGoal::item);
    type.Field("switcher", &PotDeliveryGoal::switcher);
}

void PotDeliveryGoal::ApplyData(const std::shared_ptr<PotDeliveryGoalData>& data) {
    // The view may be reused for other data. If the earlier data is already gone, its event went
    // with it and there is nothing to leave.
    if (auto previous = shown.lock()) previous->OnDisable.Remove(this, &PotDeliveryGoal::Delivered);
    shown = data;
    // Delivered may have left the switcher at 0 for the previous goal, so it returns to 1 even
    // when no data follows.
    if (switcher) switcher->Mode(1);
    if (!data) return;
    if (item) item->Init(data->Data, "");
    data->OnDisable.Add(this, &PotDeliveryGoal::Delivered);
}

void PotDeliveryGoal::Delivered() {
    if (switcher) switcher->Mode(0);
}

DESCRIBE(PotButton)
void PotButton::Describe(Engine::Type<PotButton>& type) { type.Field("body", &PotButton::body); }

IBindingDataType* PotButton::FindBinding(std::string_view name) {
    if (name == "TimerMode") return &TimerMode;
    if (name == "TickMode") return &TickMode;
    if (name == "Timer") return &Timer;
    return nullptr;
}

void PotButton::OnCreate() {
    Player::OnLoadFinished.Add(this, &PotButton::LoadFinished);
    // A button made after the load follows the pot at once.
    if (Player* current = Player::Current(); current && current->IsLoaded()) Follow(UIPot::FindPot());
}

void PotButton::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &PotButton::LoadFinished);
    // Following nothing also takes the button off the clock tick and the pot's events, which would
    // otherwise call a destroyed object.
    Follow(nullptr);
}

void PotButton::LoadFinished(Dravik::Player* /*player*/, bool /*firstLoad*/) { Follow(UIPot::FindPot()); }

void PotButton::Follow(EntityQueuedInstantDelivery* pot) {
    // All handlers are removed before any is added, so following the same pot again after another
    // load does not double them.
    Clocks::OnTick.Remove(this, &PotButton::Refresh);
    if (auto* old = static_cast<EntityQueuedInstantDelivery*>(deliveryPot.Get())) {
        old->OnCompleteTask.Remove(this, &PotButton::Refresh);
        old->OnRegenerateTask.Remove(this, &PotButton::Refresh);
    }
    deliveryPot = pot;
    if (pot) {
        Clocks::OnTick.Add(this, &PotButton::Refresh);
        pot->OnCompleteTask.Add(this, &PotButton::Refresh);
        pot->OnRegenerateTask.Add(this, &PotButton::Refresh);
    }
    // The refresh also runs without a pot; it then clears the timer and hides the body.
    Refresh();
}

void PotButton::Refresh() {
    const auto* pot = static_cast<const EntityQueuedInstantDelivery*>(deliveryPot.Get());
    TimerMode.Set(pot && pot->IsRegenerating() ? PotSwitcher::Enabled : PotSwitcher::Disabled);
    // LeftTime is negative when nothing waits or a refill is overdue: a start of 0 and a period of
    // 600 give 600 minus the current time. The clamp shows zero instead.
    Timer.Set(pot ? Language::SecToTime(static_cast<float>(std::max<int64_t>(pot->LeftTime(), 0))) : "");
    TickMode.Set(pot && pot->IsNewPot() ? PotSwitcher::Enabled : PotSwitcher::Disabled);
    if (body) body->SetActive(pot && pot->IsRepaired());
}

}  // namespace Dravik
