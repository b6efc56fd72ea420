/*
 * Turns large amounts into short display text: grouped digits below a configurable limit, and from
 * there up to three leading digits with a suffix per power of 1000. Both settings are read on each
 * call, with defaults while no General instance exists.
 */
#include "core/numbers/DoubleShortened.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/General.h"

namespace Dravik {

namespace {
double ShortenMinValue() {
    const General* general = General::Instance();
    return general ? general->doubleShortenMinValue : 1'000'000;
}
std::string SpaceSymbol() {
    const General* general = General::Instance();
    return general ? general->doubleSpaceSymbol : std::string(" ");
}
}  // namespace

const std::array<std::string, DoubleShortenedAttribute::numberNamesFirstDynamic>&
DoubleShortenedAttribute::numberNames() {
    static const auto table = [] {
        std::array<std::string, numberNamesFirstDynamic> names;
        names[1] = "K";
        names[2] = "M";
        names[3] = "B";
        names[4] = "T";
        for (int letter = 0; letter < 26; ++letter)
            names[5 + static_cast<size_t>(letter)] = std::string(2, static_cast<char>('a' + letter));
        // From index 31 on, an upper-case and a lower-case letter count in base 26: 31 is "Aa", 32
        // "Ab", 57 "Ba".
        for (size_t i = 31; i < names.size(); ++i) {
            const size_t n = i - 31;
            names[i] = {static_cast<char>('A' + n / 26), static_cast<char>('a' + n % 26)};
        }
        return names;
    }();
    return table;
}

std::string DoubleShortenedAttribute::SpacedNumber(double count) {
    // Written as a negation so that NaN also ends here.
    if (!(count > 0)) return "0";
    const std::string digits = fmt::format("{:.0f}", std::trunc(count));
    const std::string separator = SpaceSymbol();
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Separates where a multiple of three digits remains: 1234567 gets breaks before the 2 and
        // the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string DoubleShortenedAttribute::ShortenNumber(double count) {
    if (!(count >= 1)) return "0";
    if (std::isinf(count)) return "???";
    count = std::floor(count);
    if (count < ShortenMinValue()) return SpacedNumber(count);
    const int e = static_cast<int>(std::log10(count));
    // Reached when the configured limit is below 1000; group 0 has no suffix.
    if (e < 3) return fmt::format("{:.0f}", count);
    const int group = e / 3;
    // Leaves one to three digits before the point: 45678901 has e = 7 and group 2, so v is
    // 45.678901, cut to 45.6 and shown as "45.6M".
    double v = count / std::pow(10.0, 3.0 * group);
    // Cut after the leading digits, so that the text never claims more than there is.
    switch (e % 3) {
        case 0: v = std::trunc(v * 100) / 100; break;
        case 1: v = std::trunc(v * 10) / 10; break;
        default: v = std::trunc(v); break;
    }
    const std::string suffix = group < numberNamesFirstDynamic ? numberNames()[static_cast<size_t>(group)] : "???";
    return fmt::format("{:.3g}", v) + suffix;
}

}  // namespace Dravik
