#pragma once
// How the container helpers see their arguments: a container, a pointer to one (null is absent) or a shared_ptr
// to one; and how they turn an element into text.
#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Dravik::ListAccess {

template <typename C>
C* Ptr(C* container) {
    return container;
}
template <typename C>
C* Ptr(const std::shared_ptr<C>& container) {
    return container.get();
}
template <typename C>
requires(!std::is_pointer_v<std::remove_cvref_t<C>>) std::remove_reference_t<C>
*Ptr(C&& container) { return &container; }

/// The container type behind any of the accepted forms.
template <typename L>
using Container = std::remove_cvref_t<decltype(*Ptr(std::declval<L&>()))>;
template <typename L>
using Element = typename Container<L>::value_type;

template <typename T>
inline constexpr bool kIsPointerLike = std::is_pointer_v<T>;
template <typename T>
inline constexpr bool kIsPointerLike<std::shared_ptr<T>> = true;

/// Null-safe equality: two absent pointers are equal, pointed-to values compare by value when they can.
template <typename T>
bool Equal(const T& a, const T& b) {
    if constexpr (kIsPointerLike<T>) {
        if (!a || !b) return !a && !b;
        if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*a)>>) {
            return *a == *b;
        } else {
            return a == b;
        }
    } else {
        return a == b;
    }
}

/// An element's own text; the empty text for an absent one.
template <typename T>
std::string Text(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (kIsPointerLike<T>) {
        return value ? Text(*value) : std::string();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        static_assert(sizeof(T) == 0, "give a converter for elements without a text");
    }
}

}  // namespace Dravik::ListAccess
