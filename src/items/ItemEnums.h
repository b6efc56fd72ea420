#pragma once
// How an item change is shown and how an add treats a full storage.
#include <cstdint>

namespace Dravik {

/// How a gain or loss of items is shown to the player.
enum class DisplayType : uint8_t {
    Normal = 0,
    Popup = 1,
    DoNotShow = 2,
    Hidden = 3,
    Drop = 4,
    Message = 5,
    Fountain = 6
};

/// What an add does when the storage cannot hold it all.
enum class ProcessMethod : uint8_t {
    /// Take as much as fits.
    Truncate = 0,
    /// Take all or nothing.
    Reject = 1,
    /// Ignore the capacity.
    NoCheck = 2,
    /// Raise the storage level for free until it fits.
    FreeUpgrade = 3,
};

}  // namespace Dravik
