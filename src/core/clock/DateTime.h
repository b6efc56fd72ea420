#pragma once
// A calendar date and time without a zone, counted in ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian
// calendar). The game clock's seconds are these ticks divided by ten million.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dravik {

/// A date and time as a plain tick count. Building one from out-of-range parts throws std::invalid_argument;
/// Parse answers nullopt for text it does not understand.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The instant `microseconds` after 1970-01-01 00:00.
    static DateTime FromUnixMicroseconds(int64_t microseconds);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    constexpr DateTime AddSeconds(int64_t seconds) const { return DateTime(ticks + seconds * kTicksPerSecond); }

    /// The US English form: "3/1/2027 2:05:09 PM".
    std::string ToString() const;
    /// Reads "2027-03-01T14:05:09" (a space for the T, fractions of a second and a trailing Z are allowed),
    /// "2027-03-01", or the US English form with or without the time ("3/1/2027 2:05:09 PM", "3/1/2027 14:05").
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    int64_t ticks = 0;
};

}  // namespace Dravik
