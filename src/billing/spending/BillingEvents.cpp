/*
 * Turns three events of PlayerValue into statistics reports. A recorded purchase is sent both as
 * an event with its product id and as a payment with currency and price, while milestones and day
 * buckets become events with the number built into the name.
 */
#include "billing/spending/BillingEvents.h"

#include <fmt/format.h>

#include <string>

#include "base/Key.h"
#include "billing/spending/PlayerValue.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

void BillingEvents::SubscribeEvents() {
    const Engine::Key owner("BillingEvents");
    PlayerValue::OnPurchaseRecorded.RemoveAll(owner);
    PlayerValue::OnValueReached.RemoveAll(owner);
    PlayerValue::OnFirstPurchaseInDays.RemoveAll(owner);
    PlayerValue::OnPurchaseRecorded.Add(owner, [](std::string productId, float price, std::string currency) {
        Statistics::SetEvent(StatEvent::PAYMENT, {StatParameter(productId)});
        Statistics::SetEventPayment(StatPurchaseEvent::inapp_valid, currency, price);
        // Comes after both payment reports, so a day event raised from within this call would
        // follow them.
        if (PlayerValue* profile = PlayerValue::Current()) profile->TryRegisterFirstPurchaseInDays();
    });
    PlayerValue::OnValueReached.Add(owner, [](int32_t point) {
        Statistics::SetEvent(StatEvent::EVENT, {StatParameter(fmt::format("PURCHASE{}", point))});
    });
    PlayerValue::OnFirstPurchaseInDays.Add(owner, [](int32_t day) {
        Statistics::SetEvent(StatEvent::EVENT, {StatParameter(fmt::format("FIRST_PAYMENT_DAY_{}", day))});
    });
}

}  // namespace Dravik
