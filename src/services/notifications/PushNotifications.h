#pragma once
// Local notifications that the game plans for when the player is away.
#include <cstdint>
#include <string>
#include <vector>

namespace Dravik {

/// What town entities offer to the notification planner. Nothing plans them on this platform yet: the senders
/// only answer what they would announce.
class PushNotifications {
public:
    /// One planned notification: who plans it, in how many seconds, the text key with its arguments, and whether
    /// it must be shown even when notifications are thinned out.
    struct Message {
        std::string key;
        int64_t seconds = 0;
        std::string localisationTag;
        bool critical = false;
        std::vector<std::string> tagArguments;
    };

    /// An entity that contributes notifications; an empty answer plans none.
    class ISender {
    public:
        virtual ~ISender() = default;
        virtual std::vector<Message> PushMessage() = 0;
    };
};

}  // namespace Dravik
