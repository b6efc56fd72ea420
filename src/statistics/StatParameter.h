#pragma once
// One parameter of an analytics event.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dravik {

/// A parameter with an optional name; destinations identify an unnamed one by its position.
struct StatParameter {
    StatParameter() = default;
    StatParameter(std::string value) : Value(std::move(value)) {}
    StatParameter(const char* value) : Value(value) {}
    StatParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    explicit StatParameter(const std::pair<std::string, std::string>& pair) : Name(pair.first), Value(pair.second) {}
    explicit operator std::string() const { return Value; }

    /// Not empty and not only white space.
    bool HasName() const;
    bool HasValue() const;

    std::string Name;
    std::string Value;
};

/// Changes the parameters of one event name before they reach the destinations; it may replace them all.
using StatParametersModifier = void (*)(std::string_view name, std::vector<StatParameter>& parameters);

}  // namespace Dravik
