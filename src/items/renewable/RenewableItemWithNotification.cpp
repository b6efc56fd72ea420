/*
 * Adds a local notification for the moment the item is full, subscribed only while the item is
 * active.
 */
#include "items/renewable/RenewableItemWithNotification.h"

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
    // A tag that is empty or only whitespace means no notification. OnDeactivate removes the
    // handler without repeating this test.
    if (notificationTag.find_first_not_of(" \t\r\n") != std::string::npos)
        NotificationProviders::GetNotifications.Add(this, &RenewableItemWithNotification::GetMessage);
}

void RenewableItemWithNotification::OnDeactivate() {
    RenewableItem::OnDeactivate();
    NotificationProviders::GetNotifications.Remove(this, &RenewableItemWithNotification::GetMessage);
}

void RenewableItemWithNotification::GetMessage(std::vector<LocalNotification>& planned) {
    if (TimerStart <= 0) return;
    // The delay counts from now to the full stock, not to the next unit: full at 10000 with the
    // clock at 9400 gives 600 seconds.
    planned.push_back(
        {.key = "rni", .seconds = TimeFull() - Clocks::time(), .tag = notificationTag, .isCritical = isCritical});
}

}  // namespace Dravik
