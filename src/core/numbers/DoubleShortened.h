#pragma once
// The short display text of large numbers: 1.23M for 1,234,567, with three significant digits, never rounded up.
#include <array>
#include <string>

namespace Dravik {

/// Marks number fields shown shortened, and holds the suffix table. The threshold and the digit-group separator
/// come from the general settings (1,000,000 and a space until those are loaded).
class DoubleShortenedAttribute {
public:
    static constexpr int numberNamesFirstDynamic = 100;
    /// Index k is the suffix of 10 to the power 3k: "", "K", "M", "B", "T", "aa" to "zz", "Aa" to "Cq".
    static const std::array<std::string, numberNamesFirstDynamic>& numberNames();

    /// "0" below 1; in full below the threshold; else up to three significant digits and the suffix.
    static std::string ShortenNumber(double count);
    /// The whole part in groups of three digits: 1234567 gives "1 234 567".
    static std::string SpacedNumber(double count);
};

/// The shortened text of a number (`DoubleShortenedAttribute::ShortenNumber`).
class _DoubleShortenedHelper {
public:
    static std::string ToStringShortened(double count) { return DoubleShortenedAttribute::ShortenNumber(count); }
    static std::string ToStringShortened(float count) { return ToStringShortened(static_cast<double>(count)); }
};

}  // namespace Dravik
