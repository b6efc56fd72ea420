// The rewarded video manager's pool and its save section "ads".
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/clock/Clocks.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

namespace {
/// Seconds since `since`, saturated: a stored time may be anything.
int64_t Since(int64_t since) {
    // Stays 0 only until the builtin runs, which writes the difference on success and a wrapped
    // value on overflow.
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(Clocks::time(), since, &elapsed)) {
        // With a negative `since` the true difference lies above the range and is pinned to the
        // maximum; otherwise it lies below and is pinned to the minimum.
        elapsed = since < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return elapsed;
}
}  // namespace

// The stored pool is only valid as of `lastShow`; refills since then are worked out on each call
// and nothing is written. With 1 stored, a cooldown of 600 and a size of 5, 1500 seconds give
// floor(2.5) = 2 refills, so the result is 3.
int32_t AdsDravik::CurrentPool() {
    const int32_t size = PoolSize();
    const int32_t cooldown = CoolDownTime();
    // Without a cooldown nothing limits the refill.
    if (UnlimitedAds() || cooldown <= 0) return size;
    const float refilled = std::floor(static_cast<float>(Since(lastShow)) / static_cast<float>(cooldown));
    const double total = static_cast<double>(_currentPoolSize) + static_cast<double>(refilled);
    // The clamp comes before the cast, since converting an out-of-range floating value to an
    // integer is undefined.
    return static_cast<int32_t>(
        std::clamp(total, static_cast<double>(std::numeric_limits<int32_t>::min()), static_cast<double>(size)));
}

// Work out `value` before calling, because this moves the `lastShow` that CurrentPool counts from.
// With 1500 seconds elapsed and a cooldown of 600, 300 seconds are kept and the next refill is due
// in 300.
void AdsDravik::SetPool(int32_t value) {
    _currentPoolSize = value;
    const int32_t cooldown = CoolDownTime();
    const int64_t now = Clocks::time();
    // The time already spent in the running refill period carries over.
    lastShow = cooldown <= 0 ? now : now - Since(lastShow) % cooldown;
}

std::optional<JsonValue> AdsDravik::Serialize(Player& player) {
    JsonObject section;
    section.Set("last", lastShow);
    section.Set("pool", _currentPoolSize);
    section.Set("sum", totalViewsCount);
    const bool newDay = player.IsCurrent() ? player.IsDateChangedNow() : false;
    for (AdTagSettings& entry : tagSettings) {
        // Full and unlimited tags are left out, so a missing key means that nothing was spent.
        if (entry.unlimited || entry._showsLeft >= entry.showsPerDay) continue;
        if (newDay) {
            // Saving also refills the live entry here, not just the stored copy.
            entry._showsLeft = entry.showsPerDay;
        } else {
            section.Set("tag_" + entry.tag, entry._showsLeft);
        }
    }
    return JsonValue(std::move(section));
}

namespace {
/// The stored integer, or none when the key is missing or not a whole number.
template <typename T>
std::optional<T> ReadInt(const JsonObject& section, std::string_view key) {
    const JsonValue* value = section.Find(key);
    if (!value || !value->IsInt()) return std::nullopt;
    const int64_t stored = value->AsInt();
    // Clamped rather than truncated: 5000000000 read as int32_t becomes 2147483647.
    return static_cast<T>(std::clamp<int64_t>(stored, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
}  // namespace

void AdsDravik::Deserialize(Player& player, const JsonValue* stored) {
    lastShow = Clocks::time();
    _currentPoolSize = PoolSize();
    const JsonObject* section = stored && stored->IsObject() ? &stored->AsObject() : nullptr;
    if (!section) {
        for (AdTagSettings& entry : tagSettings) entry._showsLeft = entry.showsPerDay;
    } else {
        if (auto last = ReadInt<int64_t>(*section, "last")) lastShow = *last;
        _currentPoolSize = ReadInt<int32_t>(*section, "pool").value_or(PoolSize());
        if (auto sum = ReadInt<int32_t>(*section, "sum")) totalViewsCount = *sum;
        if (!player.IsDateChanged) {
            for (AdTagSettings& entry : tagSettings) {
                if (!entry.unlimited) {
                    entry._showsLeft = ReadInt<int32_t>(*section, "tag_" + entry.tag).value_or(entry.showsPerDay);
                }
            }
        }
    }
    // Folds the refills earned since the stored time into the pool and moves `lastShow` up to
    // match.
    SetPool(CurrentPool());
}

}  // namespace Dravik
