#pragma once
// What a payment is for.
#include <string>
#include <string_view>

namespace Dravik {

/// The name of what a payment pays for ("storage", "craft"); statistics and the buy dialog show it.
class PaymentTag {
public:
    PaymentTag() = default;
    PaymentTag(std::string text) : tag(std::move(text)) {}
    PaymentTag(const char* text) : tag(text) {}

    /// The tag alone for an empty or blank prefix, else prefix + "_" + tag.
    std::string GetTag(std::string_view prefix = {}) const {
        if (prefix.find_first_not_of(" \t\r\n") == std::string_view::npos) return tag;
        return std::string(prefix) + "_" + tag;
    }
    operator std::string() const { return GetTag(); }

    std::string tag;
};

}  // namespace Dravik
