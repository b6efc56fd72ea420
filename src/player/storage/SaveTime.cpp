#include "player/storage/SaveTime.h"

#include <charconv>

#include "core/clock/Clocks.h"

namespace Dravik {

namespace {
constexpr uint64_t kLocalFlag = uint64_t(1) << 63;
constexpr uint64_t kUtcFlag = uint64_t(1) << 62;
constexpr uint64_t kTicksMask = kUtcFlag - 1;
}  // namespace

int64_t SaveTime::ZoneOffset() {
    const int64_t utcNow = DateTime::kUnixEpochTicks + Clocks::UnixTime() * DateTime::kTicksPerSecond;
    // Whole seconds, so that encoding and decoding within one second give the same moment back.
    return (Clocks::DateTimeNow().Ticks() - utcNow) / DateTime::kTicksPerSecond * DateTime::kTicksPerSecond;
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
    const auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalFlag) return DateTime(ticks + ZoneOffset());
    if (bits & kUtcFlag) return DateTime(ticks + ZoneOffset());
    return DateTime(value);
}

}  // namespace Dravik
