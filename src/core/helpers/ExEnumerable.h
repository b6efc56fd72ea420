#pragma once
// Helpers for any sequence: copy into a list, map, and print.
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "core/helpers/ListAccess.h"

namespace Dravik {

/// Sequence utilities; a sequence is anything with begin and end, or a pointer to one (null is absent).
class ExEnumerable {
public:
    template <typename S>
    static auto ToList(const S& sequence) {
        using E = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        return std::vector<E>(std::begin(sequence), std::end(sequence));
    }
    template <typename S>
    static auto ToArray(const S& sequence) {
        return ToList(sequence);
    }

    /// selector(element) for each element, in order.
    template <typename S, typename F>
    static auto Select(const S& sequence, F selector) {
        using E = decltype(*std::begin(sequence));
        std::vector<std::remove_cvref_t<std::invoke_result_t<F&, E>>> out;
        for (const auto& element : sequence) out.push_back(selector(element));
        return out;
    }

    /// The elements' texts joined with ", " when inline, else one per line; the empty text for an absent sequence.
    template <typename S>
    static std::string ToStringElements(const S& sequence, bool inlined) {
        const auto* s = ListAccess::Ptr(sequence);
        if (!s) return {};
        std::string out;
        bool first = true;
        for (const auto& element : *s) {
            if (!first) out += inlined ? ", " : "\n";
            first = false;
            out += ListAccess::Text(element);
        }
        return out;
    }
};

}  // namespace Dravik
