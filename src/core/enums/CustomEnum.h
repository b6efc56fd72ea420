#pragma once
// Class-based enumerations: sets of identifiers that other modules can extend, that designer data stores by value
// and that carry a typed value (a 32-bit integer or a text).
#include <cxxabi.h>
#include <compare>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Dravik {

/// A member of an enumeration of values of type T.
template <typename T>
class IEnum {
public:
    virtual ~IEnum() = default;
    virtual T Value() const = 0;
    /// The source line that declares the member, for the enumeration generator.
    virtual std::string GetDefinitionLine() const = 0;
};

/// An enumeration that adds members computed at run time.
template <typename T>
class IEnumAuto {
public:
    virtual ~IEnumAuto() = default;
    virtual T GetValue(const std::string& fieldName, const T& current) const = 0;
    virtual std::vector<std::pair<std::string, T>> GetAutoValues() const = 0;
};

/// The base of class-based enumerations: an immutable value, compared by value across every enumeration class of
/// the same value type. A text member may have no value ("null"): it then equals only the absent text, prints
/// "null" and compares as 0 with anything.
template <typename T>
class CustomEnum : public IEnum<T> {
public:
    static constexpr bool kText = std::is_same_v<T, std::string>;

    CustomEnum() = default;
    explicit CustomEnum(T v) : value(std::move(v)) {}

    bool HasValue() const { return value.has_value(); }
    /// The value; T's default for a text member without one.
    T Value() const override { return value.value_or(T()); }
    operator T() const { return Value(); }

    std::string ToString() const {
        if (!value) return "null";
        if constexpr (kText) {
            return *value;
        } else {
            return fmt::format("{}", *value);
        }
    }
    size_t GetHashCode() const { return value ? std::hash<T>()(*value) : 0; }
    bool Equals(const CustomEnum& other) const { return value == other.value; }

    /// 0 for none and for a text member without a value; else the natural order of the values.
    int CompareTo(const IEnum<T>* other) const {
        if (!other || !value) return 0;
        const T theirs = other->Value();
        return *value < theirs ? -1 : (theirs < *value ? 1 : 0);
    }

    std::string GetDefinitionLine() const override {
        if constexpr (kText) {
            return fmt::format("new {}(\"{}\")", ClassName(), ToString());
        } else {
            return fmt::format("new {}({})", ClassName(), ToString());
        }
    }

    friend bool operator==(const CustomEnum& a, const CustomEnum& b) { return a.Equals(b); }
    friend bool operator==(const CustomEnum& a, const T& bare) { return a.value && *a.value == bare; }
    /// Against a bare value that may be absent: a text member without a value equals only the absent text.
    bool EqualsValue(const std::optional<T>& bare) const { return value == bare; }

protected:
    std::string ClassName() const {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
        std::string full = status == 0 && name ? name.get() : typeid(*this).name();
        const size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }

private:
    std::optional<T> value;
};

}  // namespace Dravik
