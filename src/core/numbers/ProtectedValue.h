#pragma once
// The number type of item counts.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "core/numbers/DoubleShortened.h"

namespace Dravik {

/// An item count held as a double. It equals a number of the kinds that counts are compared with (32-bit and 8-bit
/// integers, unsigned 32-bit, float, double, another count) within `Epsilon`; other kinds (64-bit and 16-bit
/// integers) never compare equal, as the game's code has always relied on.
class ProtectedValue {
public:
    static constexpr float Epsilon = 1e-5f;

    constexpr ProtectedValue() = default;
    constexpr ProtectedValue(double value) : count(value) {}

    double Count() const { return count; }
    void SetCount(double value) { count = value; }
    void Add(double value) { count += value; }
    void Dec(double value) { count -= value; }
    ProtectedValue& operator++() {
        count += 1;
        return *this;
    }
    ProtectedValue& operator--() {
        count -= 1;
        return *this;
    }
    operator double() const { return count; }

    template <typename T>
    bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, ProtectedValue>) {
            return Near(other.count);
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int8_t> ||
                             std::is_same_v<T, uint8_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return Near(static_cast<double>(other));
        } else {
            return false;
        }
    }
    template <typename T>
    bool operator==(const T& other) const {
        return Equals(other);
    }

    size_t GetHashCode() const { return std::hash<double>()(count); }
    std::string ToString() const { return _DoubleShortenedHelper::ToStringShortened(count); }

private:
    bool Near(double other) const { return std::fabs(count - other) < Epsilon; }

    double count = 0;
};

}  // namespace Dravik
