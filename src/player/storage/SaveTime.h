#pragma once
// The time stamp of a save ("last"): a signed 64-bit count of 100 ns units since 0001-01-01.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock/DateTime.h"

namespace Dravik {

/// Local times are written with bit 63 set over the moment in UTC, so the text is negative; with bit 62 set the
/// moment is UTC; with neither the value is the moment itself. Reading gives the local time, none for a text that
/// is not an integer or lies beyond the calendar.
class SaveTime {
public:
    static std::string Encode(DateTime local);
    static std::optional<DateTime> Decode(std::string_view text);

private:
    /// Local minus UTC now, in ticks.
    static int64_t ZoneOffset();
};

}  // namespace Dravik
