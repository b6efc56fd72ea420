/*
 * Converts between a tick count and calendar parts, and reads and writes dates as text. Parts are
 * validated, turned into a day number by DaysFromCivil and scaled to ticks; ToCivil runs the same
 * arithmetic backwards. Parse picks one of two grammars, which walk the text with a shared Scanner
 * and finish in Make, where bad values become nullopt instead of an exception.
 */
#include "core/clock/DateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace Dravik {
namespace {

// Works out to 719162 days, the distance between the day numbers used here, which start at 1970,
// and ticks, which start at year 1.
constexpr int64_t kDaysToUnixEpoch = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// Days from 1970-01-01 to a civil date, and back (the era-based algorithm, exact for every Gregorian date).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31 and 1
    // January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth runs, since that function uses it as an index into
    // its table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Rounds down where plain division rounds toward zero: -1 by 10 gives -1, not 0. This keeps the
// time of day in range for negative ticks.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

/// A cursor over the text being parsed.
struct Scanner {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // The '\0' at the end matches no digit or separator, so callers can test the next character
    // without a bounds check.
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    void SkipSpaces() {
        while (!Done() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    /// Reads 1 to `maxDigits` digits.
    std::optional<int> Number(int maxDigits) {
        // Stops after `maxDigits` and leaves further digits unread, so the separator expected next
        // fails to match. The callers' limits of 2 and 4 also keep the value far from overflow.
        int value = 0, digits = 0;
        while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }
};

std::optional<DateTime> Make(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
    // Checked here first because the constructor throws on the same parts.
    if (!ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction);
}

/// "hh:mm[:ss[.fffffff]]"; fills the ticks below a second into `fraction`.
bool ReadTime(Scanner& s, int& hour, int& minute, int& second, int64_t& fraction) {
    auto h = s.Number(2);
    if (!h || !s.Eat(':')) return false;
    auto m = s.Number(2);
    if (!m) return false;
    hour = *h;
    minute = *m;
    second = 0;
    fraction = 0;
    if (s.Eat(':')) {
        auto sec = s.Number(2);
        if (!sec) return false;
        second = *sec;
        if (s.Eat('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 + 5 * 100000 =
            // 2500000 ticks. After seven digits the scale is 0, so further digits are accepted but
            // add nothing.
            int64_t scale = DateTime::kTicksPerSecond;
            bool any = false;
            while (std::isdigit(static_cast<unsigned char>(s.Peek()))) {
                scale /= 10;
                fraction += (s.text[s.at++] - '0') * scale;
                any = true;
            }
            if (!any) return false;
        }
    }
    return true;
}

std::optional<DateTime> ParseIso(Scanner& s) {
    auto year = s.Number(4);
    if (!year || !s.Eat('-')) return std::nullopt;
    auto month = s.Number(2);
    if (!month || !s.Eat('-')) return std::nullopt;
    auto day = s.Number(2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (s.Eat('T') || s.Eat(' ')) {
        if (!ReadTime(s, hour, minute, second, fraction)) return std::nullopt;
        // The Z is optional and shifts nothing; the parts are kept as written.
        s.Eat('Z');
    }
    s.SkipSpaces();
    // Leftover text rejects the whole input rather than being ignored.
    if (!s.Done()) return std::nullopt;
    return Make(*year, *month, *day, hour, minute, second, fraction);
}

std::optional<DateTime> ParseUs(Scanner& s) {
    auto month = s.Number(2);
    if (!month || !s.Eat('/')) return std::nullopt;
    auto day = s.Number(2);
    if (!day || !s.Eat('/')) return std::nullopt;
    auto year = s.Number(4);
    if (!year) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    s.SkipSpaces();
    if (!s.Done()) {
        if (!ReadTime(s, hour, minute, second, fraction)) return std::nullopt;
        s.SkipSpaces();
        if (!s.Done()) {
            const char marker = static_cast<char>(std::toupper(static_cast<unsigned char>(s.Peek())));
            ++s.at;
            if ((marker != 'A' && marker != 'P') || std::toupper(static_cast<unsigned char>(s.Peek())) != 'M') {
                return std::nullopt;
            }
            ++s.at;
            // Checked before the conversion, so a 24-hour value with a marker, such as "14:05 PM",
            // is refused.
            if (hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0: 12 AM becomes 0, 12 PM becomes 12 and 2 PM becomes
            // 14.
            hour = hour % 12 + (marker == 'P' ? 12 : 0);
            s.SkipSpaces();
            if (!s.Done()) return std::nullopt;
        }
    }
    return Make(*year, *month, *day, hour, minute, second, fraction);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidParts(year, month, day, hour, minute, second)) {
        throw std::invalid_argument(
            fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysToUnixEpoch;
    ticks = days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::FromUnixMicroseconds(int64_t microseconds) { return DateTime(kUnixEpochTicks + microseconds * 10); }

DateTime::Civil DateTime::ToCivil() const {
    // Moves the day number to a count from 0000-03-01, the base that DaysFromCivil uses inside.
    const int64_t z = FloorDiv(ticks, kTicksPerDay) - kDaysToUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. On an era's last day, 146096,
    // they give 145999 / 365 = 399; without them the result would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // `mp` counts months from March as 0, so 10 and 11 are January and February, for which the
    // next line adds back the year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

int DateTime::Hour() const {
    // Whole hours since year 1 less those of the whole days. One tick before year 1 gives -1 + 24
    // = 23.
    return static_cast<int>(FloorDiv(ticks, kTicksPerSecond * 3600) - FloorDiv(ticks, kTicksPerDay) * 24);
}
int DateTime::Minute() const {
    return static_cast<int>(FloorDiv(ticks, kTicksPerSecond * 60) - FloorDiv(ticks, kTicksPerSecond * 3600) * 60);
}
int DateTime::Second() const {
    return static_cast<int>(FloorDiv(ticks, kTicksPerSecond) - FloorDiv(ticks, kTicksPerSecond * 60) * 60);
}

std::string DateTime::ToString() const {
    const Civil c = ToCivil();
    const int hour = Hour();
    // Hours 0 and 12 both print as 12, told apart by AM and PM; 13 prints as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", c.month, c.day, c.year, hour12, Minute(), Second(),
                       hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner s{text};
    s.SkipSpaces();
    const size_t start = s.at;
    // The ISO form has its dash after four digits; the US form a slash after one or two.
    size_t digits = 0;
    while (start + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[start + digits]))) ++digits;
    // The digits were counted without moving the scanner, so the chosen parser still starts at the
    // first one. Text with no leading digits goes to ParseUs, which rejects it.
    if (start + digits < text.size() && text[start + digits] == '-') return ParseIso(s);
    return ParseUs(s);
}

}  // namespace Dravik
