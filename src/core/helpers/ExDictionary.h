#pragma once
// Helpers for maps: read with a default, read or create, add once. Any map with find, emplace and
// insert_or_assign serves.
#include <utility>

#include "base/Ref.h"
#include "core/helpers/ListAccess.h"

namespace Dravik {

/// Map utilities. Only `GetOrDefault` accepts an absent map (a null pointer); the others need one.
class ExDictionary {
public:
    /// The stored value, or `fallback` when the map or the key is absent or the key is not stored.
    template <typename D, typename K, typename V = typename ListAccess::Container<D>::mapped_type>
    static V GetOrDefault(D&& dictionary, const K& key, V fallback = V()) {
        const auto* d = ListAccess::Ptr(dictionary);
        if (!d) return fallback;
        if constexpr (ListAccess::kIsPointerLike<K>) {
            if (!key) return fallback;
        }
        const auto it = d->find(key);
        return it == d->end() ? fallback : it->second;
    }

    /// The stored value; a default-made one is stored first when the key is missing.
    template <typename D, typename K>
    static auto& GetOrNew(D& dictionary, const K& key) {
        return Request(dictionary, key, typename D::mapped_type());
    }

    /// The stored value; `value` is stored first when the key is missing.
    template <typename D, typename K, typename V>
    static auto& Request(D& dictionary, const K& key, V&& value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) it = dictionary.emplace(key, std::forward<V>(value)).first;
        return it->second;
    }

    /// Adds the pair when the key is missing; an existing value is kept.
    template <typename D, typename K, typename V>
    static void AddOnce(D& dictionary, const K& key, V&& value) {
        if (dictionary.find(key) == dictionary.end()) dictionary.emplace(key, std::forward<V>(value));
    }

    /// Sets the value, adding the key when missing.
    template <typename D, typename K, typename V>
    static void Replace(D& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }
};

}  // namespace Dravik
