/*
 * Two clocks stand behind one interface here: one reads the machine's steady and system clocks,
 * the other holds numbers that move only when a caller moves them. The stepped clock keeps its
 * start, its skips and its elapsed seconds apart and adds them up when UTC is asked for. Zone
 * lookup splits a local offset into a base and a daylight flag. The text parsers consume a view
 * from the front and throw on anything they cannot read in full.
 */
#include "platform/Clock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

std::tm LocalTime(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Days since 1970-01-01, negative before it; 1970-02-01 gives 31. The date must already be valid,
// which ParseUtc checks first.
int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
        .time_since_epoch()
        .count();
}

// Takes exactly `digits` characters off the front. The size test must come first because
// from_chars is handed a fixed end. Stopping early, as on "1:" when two digits are wanted, counts
// as failure and leaves the text unconsumed.
template <typename T>
bool ReadNumber(std::string_view& text, size_t digits, T& out) {
    if (text.size() < digits) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + digits, out);
    if (error != std::errc{} || end != text.data() + digits) return false;
    text.remove_prefix(digits);
    return true;
}

bool ReadChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

Zone LocalZoneAt(int64_t utcSeconds) {
    // localtime_r need not read TZ by itself, so this picks up a change made while running.
    tzset();
    std::tm now = LocalTime(utcSeconds);
    Zone zone{static_cast<int32_t>(now.tm_gmtoff), now.tm_isdst > 0};
    if (!zone.daylight) return zone;
    // Daylight saving is on: the base offset is the one in force at some standard-time moment of the same year.
    int64_t yearStart = DaysFromCivil(now.tm_year + 1900, 1, 1) * 86400;
    // January comes first and suits the northern half of the world; where January is in daylight
    // time, the probe 182 days later lands in early July. The other two cover years with unusual
    // changes.
    for (int64_t probe : {yearStart, yearStart + 182 * 86400, yearStart + 91 * 86400, yearStart + 273 * 86400}) {
        std::tm other = LocalTime(probe);
        if (other.tm_isdst == 0) {
            zone.baseOffsetSeconds = static_cast<int32_t>(other.tm_gmtoff);
            return zone;
        }
    }
    // No probe found standard time, so a one-hour shift is assumed: an offset of 7200 becomes a
    // base of 3600.
    zone.baseOffsetSeconds -= 3600;
    return zone;
}

SystemClock::SystemClock()
    : startNanoseconds(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1)) {}

double SystemClock::RealSeconds() const {
    int64_t now = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
    return static_cast<double>(now - startNanoseconds) / 1e9;
}

int64_t SystemClock::UtcMicroseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

Zone SystemClock::LocalZone() const { return LocalZoneAt(UtcMicroseconds() / 1000000); }

SteppedClock::SteppedClock(int64_t startUtcMicroseconds, double frameSeconds, Zone zone)
    : startUtc(startUtcMicroseconds), frameSeconds(frameSeconds), zone(zone) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too.
    if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) {
        throw std::invalid_argument(fmt::format("frame step must be above 0 seconds, not {}", frameSeconds));
    }
}

int64_t SteppedClock::UtcMicroseconds() const {
    // Derived from the total rather than summed per frame, so that many steps do not drift.
    return startUtc + skippedMicroseconds + static_cast<int64_t>(std::llround(realSeconds * 1e6));
}

void SteppedClock::Advance(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        throw std::invalid_argument(fmt::format("the clock cannot advance by {} seconds", seconds));
    }
    // UTC is computed from this total, so one addition moves both clocks.
    realSeconds += seconds;
}

void SteppedClock::Skip(double seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("the wall clock cannot skip by a non-finite time");
    // Kept apart from realSeconds so that RealSeconds never goes backwards; a skip of -1.5 adds
    // -1500000 here.
    skippedMicroseconds += static_cast<int64_t>(std::llround(seconds * 1e6));
}

int64_t SteppedClock::ParseUtc(std::string_view text) {
    std::string_view rest = text;
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The chain stops at the first mismatch, leaving later fields at zero; `ok` then makes the
    // range checks below irrelevant.
    bool ok = ReadNumber(rest, 4, year) && ReadChar(rest, '-') && ReadNumber(rest, 2, month) && ReadChar(rest, '-') &&
              ReadNumber(rest, 2, day) && ReadChar(rest, 'T') && ReadNumber(rest, 2, hour) && ReadChar(rest, ':') &&
              ReadNumber(rest, 2, minute) && ReadChar(rest, ':') && ReadNumber(rest, 2, second);
    if (ok && !rest.empty()) ok = rest == "Z";
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // date.ok() knows month lengths and leap years, so 2027-02-30 is refused.
    if (!ok || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw std::invalid_argument(fmt::format("'{}' is not a time like 2027-03-01T12:00:00", text));
    }
    // For 1970-01-02T01:00:00 this is 86400 + 3600 = 90000 seconds.
    int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * 1000000;
}

double SteppedClock::ParseDuration(std::string_view text) {
    std::string_view number = text;
    // from_chars accepts a leading minus but not a plus.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    std::string_view unit(end, number.data() + number.size() - end);
    // Zero marks an unknown or missing unit and is refused below, so a bare "20" throws. "-90m"
    // gives -90 * 60 = -5400.
    double scale = unit == "s" ? 1 : unit == "m" ? 60 : unit == "h" ? 3600 : unit == "d" ? 86400 : 0;
    // The finite test matters because from_chars also reads "inf" and "nan".
    if (error != std::errc{} || end == number.data() || scale == 0 || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("'{}' is not a duration like 3h, -90m, 20s or 1d", text));
    }
    return value * scale;
}

}  // namespace Engine
