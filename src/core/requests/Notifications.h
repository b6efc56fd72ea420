#pragma once
// Local notifications that game code offers and the push planner schedules when the game goes away.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"

namespace Dravik {

/// One planned notification: which kind it is, in how many seconds it is due and the localized text it shows.
struct LocalNotification {
    std::string key;
    int64_t seconds = 0;
    std::string tag;
    bool isCritical = true;
    std::vector<std::string> tagArguments;
};

/// The providers the planner asks, each appending the notifications it wants now. A provider subscribes while its
/// reason exists (an item refilling, an order cooking) and leaves when it goes.
class NotificationProviders {
public:
    static std::vector<LocalNotification> Collect() {
        std::vector<LocalNotification> planned;
        GetNotifications.Raise(planned);
        return planned;
    }

    static inline Engine::Event<std::vector<LocalNotification>&> GetNotifications;
};

}  // namespace Dravik
