/*
 * Turns the clock source into a shared count of local seconds and raises a tick when that count
 * changes. Creation, start and every update all go through Refresh, which reads the source, stores
 * the new second and then notifies the handlers. The remaining functions convert dates and Unix
 * stamps to the same count, format durations and pick an hour from a list.
 */
#include "core/clock/Clocks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "engine/Application.h"

namespace Dravik {

DESCRIBE(Clocks)

void Clocks::Describe(Engine::Type<Clocks>& type) { type.ExecutionOrder(-9000); }

namespace {

int64_t ZoneShiftSeconds(const Engine::Zone& zone) { return zone.baseOffsetSeconds + (zone.daylight ? 3600 : 0); }

/// A duration split like a time span: whole days, and hours, minutes and seconds within them. Fractions are
/// rounded to milliseconds first and then dropped.
struct Span {
    int64_t days, hours, minutes, seconds, total;
};

// Rounding to milliseconds comes first, so 59.9996 becomes 60000 ms and counts as a full minute,
// while 59.9 becomes 59900 ms and drops to 59 seconds.
Span Split(float seconds) {
    const auto milliseconds =
        Engine::SaturatingCast<int64_t>(Engine::RoundHalfEven(static_cast<double>(seconds) * 1000.0));
    const int64_t total = milliseconds / 1000;
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60, total};
}

}  // namespace

// An installed clock wins over the application's; callers must handle null, which means that
// neither exists.
const Engine::Clock* Clocks::Source() {
    if (installedClock) return installedClock;
    const Engine::Application* application = Engine::Application::Current();
    return application ? &application->GetClock() : nullptr;
}

DateTime Clocks::DateTimeNow() {
    const Engine::Clock* clock = Source();
    if (!clock) return epochStartTime;
    const DateTime utc = DateTime::FromUnixMicroseconds(clock->UtcMicroseconds());
    return utc.AddSeconds(ZoneShiftSeconds(clock->LocalZone()));
}

int64_t Clocks::ToTime(DateTime date) { return date.Ticks() / DateTime::kTicksPerSecond; }

int64_t Clocks::ToTime(int64_t unixSeconds) {
    const Engine::Clock* clock = Source();
    const int64_t shift = clock ? ZoneShiftSeconds(clock->LocalZone()) : 0;
    // The zone shift is added so that the result can be compared with time(), which is local as
    // well.
    return ToTime(epochStartTime.AddSeconds(unixSeconds + shift));
}

int64_t Clocks::UnixTime() {
    const Engine::Clock* clock = Source();
    return clock ? clock->UtcMicroseconds() / 1'000'000 : 0;
}

std::string Clocks::SecToTimeWithoutLetters(float seconds) {
    const Span span = Split(seconds);
    if (span.hours > 0 || span.days > 0) {
        // Days are folded into the hours and seconds are left out: 90000 seconds give "25:00" and
        // 3660 give "1:01".
        const int64_t h = span.days * 24 + span.hours;
        const int64_t m = span.minutes;
        if (m == 0) return fmt::format("{}:00", h);
        if (m < 10) return fmt::format("{}:0{}", h, m);
        return fmt::format("{}:{}", h, m);
    }
    const int64_t m = span.minutes, s = span.seconds;
    if (m < 10 && s < 10) return fmt::format("0{}:0{}", m, s);
    if (m < 10) return fmt::format("0{}:{}", m, s);
    if (s < 10) return fmt::format("{}:0{}", m, s);
    return fmt::format("{}:{}", m, s);
}

std::array<int, 4> Clocks::SecToArray(float seconds) {
    const Span span = Split(seconds);
    // 3599 seconds give 5, 9, 5, 9. From an hour on the days are dropped, so 90000 seconds give 0,
    // 1, 0, 0, unlike the text form.
    const bool belowAnHour = span.total < 3600;
    const auto high = static_cast<int>(belowAnHour ? span.minutes : span.hours);
    const auto low = static_cast<int>(belowAnHour ? span.seconds : span.minutes);
    return {high / 10, high % 10, low / 10, low % 10};
}

// One pass finds both answers, so the list need not be sorted. For 6, 12 and 18, hour 12 gives 18
// because the comparison is strict, and hour 20 wraps round to 6.
int Clocks::GetClosestHour(const std::vector<int>& hours, int hour) {
    if (hours.empty()) return 5;
    int later = 0, smallest = hours.front();
    bool found = false;
    for (int h : hours) {
        smallest = std::min(smallest, h);
        if (h > hour && (!found || h < later)) {
            later = h;
            found = true;
        }
    }
    return found ? later : smallest;
}

int Clocks::GetClosestHour(const std::vector<int>& hours) { return GetClosestHour(hours, DateTimeNow().Hour()); }

void Clocks::ResetStatics() {
    instance = nullptr;
    now = 0;
    sessionStartAt = 0;
    totalTimeEx = 0;
    installedClock = nullptr;
    OnTick.Clear();
}

void Clocks::Refresh() {
    if (!Source()) return;
    const int64_t t = ToTime(DateTimeNow());
    // Tests for a difference rather than an increase, so a clock set back also updates the time
    // and raises the tick.
    if (t == now) return;
    now = t;
    OnTick.Raise();
}

void Clocks::OnCreate() {
    instance = this;
    Refresh();
    // Must follow Refresh: taken earlier, it could still be 0, and the session would seem to have
    // lasted since year 1.
    sessionStartAt = now;
}

void Clocks::OnStart() { Refresh(); }

void Clocks::Update() { Refresh(); }

void Clocks::OnDestroy() {
    // Leaves the pointer alone if another instance has registered itself since.
    if (instance == this) instance = nullptr;
}

}  // namespace Dravik
