#pragma once
// The wall clock that the game clock reads: UTC and the local zone. The application installs the platform's clock
// here at start-up and tests install a clock of their own; nothing else in the game asks the machine for the time.
#include <cstdint>

namespace Dravik {

/// The local zone as the game clock uses it: the offset from UTC without daylight saving, and whether daylight
/// saving is in effect now.
struct WallClockZone {
    int32_t baseOffsetSeconds = 0;
    bool daylight = false;
};

/// What the game clock needs to know about the time. It never fails; a clock that cannot tell the zone reports UTC.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// Microseconds since 1970-01-01T00:00:00 UTC; may jump either way when the user moves the clock.
    virtual int64_t UtcMicroseconds() const = 0;
    virtual WallClockZone LocalZone() const = 0;
};

}  // namespace Dravik
