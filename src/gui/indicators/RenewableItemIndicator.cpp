/*
 * Shows the held amount of a regenerating item with its bar and countdown, and starts purchases of
 * what is missing. A finished player load decides whether the node is active; enabling looks the
 * item up and listens to its timer event. That event redraws the count and the bar and starts or
 * stops the clock tick behind the countdown. The item info found last is shared by drawing and
 * buying, and without it both do nothing.
 */
#include "gui/indicators/RenewableItemIndicator.h"

#include <cmath>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"

namespace Dravik {

DESCRIBE(RenewableItemIndicator)

void RenewableItemIndicator::Describe(Engine::Type<RenewableItemIndicator>& type) {
    type.Field("item", &RenewableItemIndicator::item);
    type.Field("timeText", &RenewableItemIndicator::timeText);
    type.Field("allowOverCapPurchase", &RenewableItemIndicator::allowOverCapPurchase);
    type.Field("buyMethodTag", &RenewableItemIndicator::buyMethodTag);
    type.Field("maxTag", &RenewableItemIndicator::maxTag);
    // Buy is overloaded, so the cast picks the form without arguments.
    type.Method("Buy", static_cast<void (RenewableItemIndicator::*)()>(&RenewableItemIndicator::Buy));
}

void RenewableItemIndicator::OnStart() {
    // Held from start to destroy rather than from enable to disable, because this handler must
    // still be reached while the node is inactive in order to activate it.
    Player::OnLoadFinished.Add(this, &RenewableItemIndicator::PlayerLoadFinished);
    Dravik::Player* current = Player::Current();
    if (current && current->IsLoaded()) {
        CheckVisibility(current);
    } else {
        GetNode().SetActive(false);
    }
}

void RenewableItemIndicator::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &RenewableItemIndicator::PlayerLoadFinished);
}

void RenewableItemIndicator::PlayerLoadFinished(Dravik::Player* player, bool) { CheckVisibility(player); }

void RenewableItemIndicator::CheckVisibility(Dravik::Player* player) {
    if (!player || !player->IsCurrent()) {
        GetNode().SetActive(false);
        return;
    }
    info = Engine::Ref<RenewableItemBase>(RenewableItemBase::GetItemInfo(item));
    // An item without regeneration info keeps the counter hidden.
    GetNode().SetActive(static_cast<bool>(info));
}

void RenewableItemIndicator::OnEnable() {
    ResourceIndicator::OnEnable();
    gotTimeText = static_cast<bool>(timeText);
    LanguageReciever::OnLanguageChanged.Add(this, &RenewableItemIndicator::LanguageChanged);
    info = Engine::Ref<RenewableItemBase>(RenewableItemBase::GetItemInfo(item));
    if (RenewableItemBase* regenerating = info.Get()) {
        regenerating->OnTimerValidate.Add(this, &RenewableItemIndicator::UpdateValues);
        // The event reports later changes, so the present state is drawn here once.
        UpdateValues(regenerating);
    }
}

void RenewableItemIndicator::OnDisable() {
    Clocks::OnTick.Remove(this, &RenewableItemIndicator::Tick);
    LanguageReciever::OnLanguageChanged.Remove(this, &RenewableItemIndicator::LanguageChanged);
    if (RenewableItemBase* regenerating = info.Get())
        regenerating->OnTimerValidate.Remove(this, &RenewableItemIndicator::UpdateValues);
}

// The argument is there for the event's signature; the state is read from the stored info.
void RenewableItemIndicator::UpdateValues(RenewableItemBase*) {
    RenewableItemBase* regenerating = info.Get();
    if (!regenerating) return;
    if (gotTimeText) {
        // Removing before adding keeps repeated updates from stacking up several ticks, and leaves
        // none when the timer is not running.
        Clocks::OnTick.Remove(this, &RenewableItemIndicator::Tick);
        if (regenerating->TimerStart > 0) Clocks::OnTick.Add(this, &RenewableItemIndicator::Tick);
        UpdateTimeText();
    }
    const double held = regenerating->CurrentCount();
    if (UIValueSlider* bar = slider.Get()) bar->Set(held, regenerating->MaxCount(), true);
    if (Engine::Text* text = label.Get()) text->SetText(fmt::format("{}", Engine::SaturatingCast<int64_t>(held)));
    // Value and target both take the held amount, so that a later step animation of the base class
    // counts from what is shown here.
    value = held;
    targetValue = held;
}

void RenewableItemIndicator::Tick() { UpdateTimeText(); }

void RenewableItemIndicator::LanguageChanged(LanguageCode) { UpdateTimeText(); }

void RenewableItemIndicator::UpdateTimeText() {
    Engine::Text* text = timeText.Get();
    const RenewableItemBase* regenerating = info.Get();
    if (!text || !regenerating) return;
    // A start of 0 or less means that no timer runs: the full text replaces the countdown, and the
    // tick is dropped because that text needs no refreshing.
    if (regenerating->TimerStart <= 0) {
        Clocks::OnTick.Remove(this, &RenewableItemIndicator::Tick);
        text->SetText(maxTag.empty() ? std::string("MAX") : Language::Get(maxTag));
        return;
    }
    text->SetText(Clocks::SecToTimeWithoutLetters(static_cast<float>(regenerating->TimerNext() - Clocks::time())));
}

void RenewableItemIndicator::Buy() { Buy(PaymentTag(buyMethodTag)); }

void RenewableItemIndicator::Buy(const PaymentTag& tag) {
    const RenewableItemBase* regenerating = info.Get();
    if (!regenerating) return;
    const double maximum = regenerating->MaxCount();
    double held = regenerating->CurrentCount();
    // Over the cap, the purchase fills up to the next multiple of the maximum: 130 held of 100
    // leaves 30, so 70 are bought, and exactly 100 held leaves 0, so another 100 are bought. The
    // test for a positive maximum matters because fmod by 0 gives NaN.
    if (allowOverCapPurchase && maximum > 0) held = std::fmod(held, maximum);
    Buy(maximum - held, tag);
}

void RenewableItemIndicator::Buy(double count, const PaymentTag& tag) {
    const RenewableItemBase* regenerating = info.Get();
    const ItemData* data = Item::Get(item);
    if (!regenerating || !data) return;
    if (data->IsCurrency()) {
        Payment::ShowBank(item, count, &GetNode(), tag);
    } else {
        // The bank above takes the amount to add, but a shortage is stated as the total to reach:
        // with 130 held and a count of 70 it asks for 200.
        Payment::PurchaseShortage({Item(item, regenerating->CurrentCount() + count)}, nullptr, nullptr, &GetNode(),
                                  true, tag);
    }
}

}  // namespace Dravik
