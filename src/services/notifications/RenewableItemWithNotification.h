#pragma once
// A regenerating item that tells the player, while the game is away, when it is full again.
#include <string>
#include <vector>

#include "items/renewable/RenewableItemBase.h"
#include "services/notifications/PushNotifications.h"

namespace Dravik {

/// While active and refilling it offers one notification, due when the item is full; with a blank
/// `notificationTag` it offers none.
class RenewableItemWithNotification : public RenewableItem {
    DESCRIBED(RenewableItemWithNotification, RenewableItem)

public:
    /// Appends the "full again" notification when a period runs.
    void GetMessage(std::vector<PushNotifications::Message>& planned);

    std::string notificationTag;
    bool isCritical = true;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Dravik
