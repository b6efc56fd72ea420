/*
 * Subscribes to the notification planning while active, so that each run of
 * PushNotifications::GenPushes can collect this item's message.
 */
#include "services/notifications/RenewableItemWithNotification.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"

namespace Dravik {

DESCRIBE(RenewableItemWithNotification)

void RenewableItemWithNotification::Describe(Engine::Type<RenewableItemWithNotification>& type) {
    type.Field("notificationTag", &RenewableItemWithNotification::notificationTag);
    type.Field("isCritical", &RenewableItemWithNotification::isCritical);
}

void RenewableItemWithNotification::OnActivate() {
    RenewableItem::OnActivate();
    if (notificationTag.find_first_not_of(" \t\r\n") != std::string::npos)
        PushNotifications::GetNotifications.Add(this, &RenewableItemWithNotification::GetMessage);
}

void RenewableItemWithNotification::OnDeactivate() {
    RenewableItem::OnDeactivate();
    // Runs for a blank tag too, so changing the tag while active cannot leave a subscription
    // behind.
    PushNotifications::GetNotifications.Remove(this, &RenewableItemWithNotification::GetMessage);
}

void RenewableItemWithNotification::GetMessage(std::vector<PushNotifications::Message>& planned) {
    if (TimerStart <= 0) return;
    // Critical items each keep their own notification; otherwise all items share the key "rni" and
    // the one that fills last wins.
    planned.emplace_back("rni", TimeFull() - Clocks::time(), notificationTag, isCritical, std::vector<std::string>{});
}

}  // namespace Dravik
