#pragma once
// The purchase reports to the statistics.

namespace Dravik {

/// Reports each recorded purchase ("PAYMENT" and the payment itself), each lifetime-value milestone
/// ("PURCHASE5") and the day bucket of a purchase ("FIRST_PAYMENT_DAY_3"). Subscribes once per launch, after the
/// first scene has loaded; subscribing again replaces the handlers.
class BillingEvents {
public:
    static void SubscribeEvents();
};

}  // namespace Dravik
