#pragma once
// Null-safe helpers for lists and arrays. A list argument may be a container, a pointer to one (null is an absent
// list) or a shared_ptr to one. Searches by value or predicate return the last match; Replace, Exchange, GetNext and
// GetPrev act on the first.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Random.h"
#include "base/Ref.h"
#include "core/helpers/Array2D.h"
#include "core/helpers/ListAccess.h"

namespace Dravik {

/// Container utilities. Where a list "must be present", an absent one throws Engine::NullReference; indices
/// outside a list never reach undefined behaviour.
class ExList {
public:
    template <typename L>
    static int CountSafe(L&& list) {
        const auto* l = ListAccess::Ptr(list);
        return l ? static_cast<int>(l->size()) : 0;
    }

    template <typename L>
    static bool IsInRange(L&& list, int index) {
        const auto* l = ListAccess::Ptr(list);
        return l && index >= 0 && static_cast<size_t>(index) < l->size();
    }
    template <typename T>
    static bool IsInRange(const Array2D<T>* array, int i, int j) {
        return array && array->Contains(i, j);
    }
    template <typename T>
    static bool IsInRange(const Array2D<T>& array, int i, int j) {
        return array.Contains(i, j);
    }

    template <typename L, typename E = ListAccess::Element<L>>
    static E Get(L&& list, int index, std::type_identity_t<E> fallback = E()) {
        if (!IsInRange(list, index)) return fallback;
        return (*ListAccess::Ptr(list))[static_cast<size_t>(index)];
    }
    template <typename T>
    static T Get(const Array2D<T>* array, int i, int j, T fallback = T()) {
        return IsInRange(array, i, j) ? array->At(i, j) : fallback;
    }
    template <typename T>
    static T Get(const Array2D<T>& array, int i, int j, T fallback = T()) {
        return Get(&array, i, j, std::move(fallback));
    }

    template <typename L, typename E = ListAccess::Element<L>>
    static E First(L&& list, std::type_identity_t<E> fallback = E()) {
        return Get(list, 0, std::move(fallback));
    }
    template <typename L, typename E = ListAccess::Element<L>>
    static E Last(L&& list, std::type_identity_t<E> fallback = E()) {
        return Get(list, static_cast<int>(Present(list).size()) - 1, std::move(fallback));
    }
    /// The element at the index clamped into the list; the fallback for an empty list.
    template <typename L, typename E = ListAccess::Element<L>>
    static E GetClamped(L&& list, int index, std::type_identity_t<E> fallback = E()) {
        const auto& l = Present(list);
        if (l.empty()) return fallback;
        return l[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(l.size()) - 1))];
    }

    /// The element that `better(x, y)` ranks first; which of several equal ones is not fixed. The list is not
    /// changed.
    template <typename L, typename P, typename E = ListAccess::Element<L>>
    requires std::is_invocable_r_v<bool, P, const E&, const E&>
    static E First(L&& list, P better, std::type_identity_t<E> fallback = E()) {
        const auto* l = ListAccess::Ptr(list);
        if (!l || l->empty()) return fallback;
        std::vector<E> copy(l->begin(), l->end());
        std::sort(copy.begin(), copy.end(), [&](const E& x, const E& y) { return better(x, y); });
        return copy.front();
    }

    /// A uniformly drawn element from the shared generator; `whenEmpty` for an empty or absent list.
    template <typename L, typename E = ListAccess::Element<L>>
    static E GetRandom(L&& list, std::type_identity_t<E> whenEmpty = E()) {
        const auto* l = ListAccess::Ptr(list);
        if (!l || l->empty()) return whenEmpty;
        const int index = Engine::Random::Shared().Range(0, static_cast<int>(l->size()));
        return (*l)[static_cast<size_t>(index)];
    }

    /// The index of the last element equal to the value (or satisfying the predicate); -1 when none.
    template <typename L, typename V>
    static int IndexOf(L&& list, const V& valueOrPredicate) {
        const auto* l = ListAccess::Ptr(list);
        if (!l) return -1;
        for (size_t i = l->size(); i-- > 0;) {
            if (Matches((*l)[i], valueOrPredicate)) return static_cast<int>(i);
        }
        return -1;
    }
    template <typename L, typename V>
    static bool Contains(L&& list, const V& valueOrPredicate) {
        return IndexOf(list, valueOrPredicate) >= 0;
    }
    /// True when any of `values` is in the list.
    template <typename L, typename E>
    static bool ContainsAny(L&& list, const std::vector<E>& values) {
        for (size_t i = values.size(); i-- > 0;) {
            if (IndexOf(list, values[i]) >= 0) return true;
        }
        return false;
    }

    template <typename E, typename V>
    static void AddOnce(std::vector<E>& list, V&& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::forward<V>(value));
    }
    template <typename E, typename V>
    static void AddNotNull(std::vector<E>& list, V&& value) {
        if (value) list.push_back(std::forward<V>(value));
    }
    /// Adds the object as the list's element type; an object of another type throws std::bad_cast. An absent object
    /// is added as absent.
    template <typename T, typename O>
    static void AddCast(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<O>& object) {
        auto cast = std::dynamic_pointer_cast<T>(object);
        if (object && !cast) throw std::bad_cast();
        list.push_back(std::move(cast));
    }
    template <typename T, typename O>
    static void AddCast(std::vector<Engine::Ref<T>>& list, const Engine::Ref<O>& object) {
        auto cast = Engine::RefCast<T>(object);
        if (object && !cast) throw std::bad_cast();
        list.push_back(std::move(cast));
    }

    /// Replaces the element at the index, or appends when the index is the count. Any other index throws
    /// std::out_of_range and leaves the list as it was.
    template <typename E, typename V>
    static void Set(std::vector<E>& list, int index, V&& value) {
        CheckInsertIndex(list, index);
        if (static_cast<size_t>(index) < list.size()) {
            list[static_cast<size_t>(index)] = std::forward<V>(value);
        } else {
            list.push_back(std::forward<V>(value));
        }
    }
    /// The element at the index, appending `fallback` first when the index is the count; any index outside
    /// 0..count throws std::out_of_range and leaves the list as it was.
    template <typename E>
    static E& GetOrInsert(std::vector<E>& list, int index, std::type_identity_t<E> fallback = E()) {
        CheckInsertIndex(list, index);
        if (static_cast<size_t>(index) == list.size()) list.push_back(std::move(fallback));
        return list[static_cast<size_t>(index)];
    }

    template <typename E, typename V>
    static void Replace(std::vector<E>* list, const V& oldValue, V newValue) {
        if (!list) return;
        auto it = std::find(list->begin(), list->end(), oldValue);
        if (it != list->end()) *it = std::move(newValue);
    }
    template <typename E, typename V>
    static void Replace(std::vector<E>& list, const V& oldValue, V newValue) {
        Replace(&list, oldValue, std::move(newValue));
    }

    /// Swaps the first occurrences of both values; nothing when either is missing.
    template <typename E>
    static void Exchange(std::vector<E>* list, const E& first, const E& second) {
        if (!list) return;
        auto a = std::find(list->begin(), list->end(), first);
        auto b = std::find(list->begin(), list->end(), second);
        if (a != list->end() && b != list->end()) std::iter_swap(a, b);
    }
    template <typename E>
    static void Exchange(std::vector<E>& list, const E& first, const E& second) {
        Exchange(&list, first, second);
    }
    /// Swaps two elements; nothing unless both indices are inside the list.
    template <typename E>
    static void ExchangeAt(std::vector<E>* list, int a, int b) {
        if (!IsInRange(list, a) || !IsInRange(list, b)) return;
        std::swap((*list)[static_cast<size_t>(a)], (*list)[static_cast<size_t>(b)]);
    }
    template <typename E>
    static void ExchangeAt(std::vector<E>& list, int a, int b) {
        ExchangeAt(&list, a, b);
    }

    /// The element after the first occurrence of `current`, wrapping to the first; the first when it is missing.
    template <typename L, typename E = ListAccess::Element<L>>
    static E GetNext(L&& list, const E& current) {
        const auto& l = Present(list);
        if (l.empty()) return E();
        const auto it = std::find(l.begin(), l.end(), current);
        if (it == l.end() || it + 1 == l.end()) return l.front();
        return *(it + 1);
    }
    /// The element before the first occurrence of `current`, wrapping to the last; the last when it is missing.
    template <typename L, typename E = ListAccess::Element<L>>
    static E GetPrev(L&& list, const E& current) {
        const auto& l = Present(list);
        if (l.empty()) return E();
        const auto it = std::find(l.begin(), l.end(), current);
        if (it == l.end() || it == l.begin()) return l.back();
        return *(it - 1);
    }

    /// A new list of selector(element); the selector is called from the last element to the first.
    template <typename L, typename F, typename E = ListAccess::Element<L>>
    static auto Select(L&& list, F selector) {
        const auto& l = Present(list);
        std::vector<std::invoke_result_t<F&, const E&>> out(l.size());
        for (size_t i = l.size(); i-- > 0;) out[i] = selector(l[i]);
        return out;
    }

    /// Forward Fisher-Yates on the shared generator: element i swaps with a draw from [i, count).
    template <typename E>
    static std::vector<E>& Shuffle(std::vector<E>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = Engine::Random::Shared().Range(i, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
        return list;
    }

    /// Folds from element 0; the default value for an empty list.
    template <typename L, typename F, typename E = ListAccess::Element<L>>
    static E Aggregate(L&& list, F combine) {
        const auto& l = Present(list);
        if (l.empty()) return E();
        E acc = l.front();
        for (size_t i = 1; i < l.size(); ++i) acc = combine(acc, l[i]);
        return acc;
    }

    template <typename V, typename F>
    static decltype(auto) DoWith(V&& value, F operation) {
        return operation(std::forward<V>(value));
    }

    /// A copy without the last element equal to the value; an unchanged copy when there is none.
    template <typename E>
    static std::vector<E> Remove(const std::vector<E>& array, const E& value) {
        std::vector<E> out = array;
        const int index = IndexOf(array, value);
        if (index >= 0) out.erase(out.begin() + index);
        return out;
    }
    /// A copy without the element at the index; an unchanged copy for a negative index. An index past the end
    /// throws std::out_of_range.
    template <typename E>
    static std::vector<E> RemoveAt(const std::vector<E>& array, int index) {
        std::vector<E> out = array;
        if (index < 0) return out;
        if (static_cast<size_t>(index) >= array.size()) throw std::out_of_range("RemoveAt past the end");
        out.erase(out.begin() + index);
        return out;
    }

    /// Same list, or the same elements pairwise (by identity for pointer elements when `byReference`).
    template <typename E>
    static bool IsIdentical(const std::vector<E>* a, const std::type_identity_t<std::vector<E>>* b,
                            bool byReference = false) {
        if (a == b) return true;
        if (!a || !b || a->size() != b->size()) return false;
        for (size_t i = a->size(); i-- > 0;) {
            const bool same = byReference ? SameObject((*a)[i], (*b)[i]) : ListAccess::Equal((*a)[i], (*b)[i]);
            if (!same) return false;
        }
        return true;
    }

    /// Each element's text followed by the delimiter, so the result ends with it. "[null]" for an absent list and
    /// "[empty]" for an empty one, or the empty text for both when `hideNullOrEmpty`.
    template <typename L, typename F>
    static std::string JoinSafe(L&& list, std::string_view delimiter, bool hideNullOrEmpty, F converter) {
        const auto* l = ListAccess::Ptr(list);
        if (!l) return hideNullOrEmpty ? std::string() : std::string("[null]");
        if (l->empty()) return hideNullOrEmpty ? std::string() : std::string("[empty]");
        std::string out;
        for (const auto& element : *l) {
            out += converter(element);
            out += delimiter;
        }
        return out;
    }
    template <typename L>
    static std::string JoinSafe(L&& list, std::string_view delimiter = ", ", bool hideNullOrEmpty = false) {
        return JoinSafe(list, delimiter, hideNullOrEmpty,
                        [](const auto& element) { return ListAccess::Text(element); });
    }

private:
    template <typename L>
    static const auto& Present(L&& list) {
        const auto* l = ListAccess::Ptr(list);
        if (!l) throw Engine::NullReference("the list is absent");
        return *l;
    }

    template <typename E>
    static void CheckInsertIndex(const std::vector<E>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) > list.size()) {
            throw std::out_of_range("list index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(list.size()));
        }
    }

    template <typename E, typename V>
    static bool Matches(const E& element, const V& valueOrPredicate) {
        if constexpr (std::is_invocable_r_v<bool, const V&, const E&> && !std::is_convertible_v<const V&, E>) {
            return valueOrPredicate(element);
        } else {
            return element == valueOrPredicate;
        }
    }

    template <typename E>
    static bool SameObject(const E& a, const E& b) {
        if constexpr (ListAccess::kIsPointerLike<E>) {
            return a == b;
        } else {
            return a == b;
        }
    }
};

}  // namespace Dravik
