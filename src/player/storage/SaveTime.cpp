#include "player/storage/SaveTime.h"

#include <charconv>

#include "core/clock/Clocks.h"

namespace Dravik {

namespace {
constexpr uint64_t kLocalFlag = uint64_t(1) << 63;
constexpr uint64_t kUtcFlag = uint64_t(1) << 62;
constexpr uint64_t kTicksMask = kUtcFlag - 1;
// 10000-01-01.
constexpr int64_t kLastTicks = 315'537'897'600 * DateTime::kTicksPerSecond;
}  // namespace

int64_t SaveTime::ZoneOffset() {
    const int64_t utcNow = DateTime::kUnixEpochTicks + Clocks::UnixTime() * DateTime::kTicksPerSecond;
    // Whole seconds, so that encoding and decoding within one second give the same moment back. The local clock
    // runs ahead of the whole UTC second by its fraction, so the offset is rounded down, also west of UTC.
    const int64_t ahead = Clocks::DateTimeNow().Ticks() - utcNow;
    int64_t seconds = ahead / DateTime::kTicksPerSecond;
    if (ahead % DateTime::kTicksPerSecond < 0) --seconds;
    return seconds * DateTime::kTicksPerSecond;
}

std::string SaveTime::Encode(DateTime local) {
    const uint64_t utc = static_cast<uint64_t>(local.Ticks() - ZoneOffset()) & kTicksMask;
    return std::to_string(static_cast<int64_t>(utc | kLocalFlag));
}

std::optional<DateTime> SaveTime::Decode(std::string_view text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto bits = static_cast<uint64_t>(value);
    const bool flagged = (bits & (kLocalFlag | kUtcFlag)) != 0;
    const int64_t ticks = flagged ? static_cast<int64_t>(bits & kTicksMask) : value;
    // Beyond the calendar's last day a stamp is damage, and sums with it would overflow.
    if (ticks < 0 || ticks > kLastTicks) return std::nullopt;
    return flagged ? DateTime(ticks + ZoneOffset()) : DateTime(ticks);
}

}  // namespace Dravik
