#pragma once
// Designer-filled maps keyed by the value of an enumeration member.
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Dravik {

/// Parallel lists of keys and items, looked up through a table built on the first lookup (later changes to the
/// lists are not seen). A repeated key throws std::invalid_argument and a short item list std::out_of_range on that
/// first lookup; the table keeps the pairs added before the failure.
template <typename TEnum, typename TKey, typename TItem>
class IEnumDictionary {
public:
    virtual ~IEnumDictionary() = default;

    /// The item of a member, or TItem's default for none.
    TItem Get(const TEnum* member) const { return member ? Get(member->Value()) : TItem(); }
    TItem Get(const TEnum& member) const { return Get(member.Value()); }
    TItem Get(const TKey& key) const {
        if (!references) Build();
        const auto it = references->find(key);
        return it == references->end() ? TItem() : it->second;
    }

    std::vector<TKey> keys;
    std::vector<TItem> values;

private:
    void Build() const {
        references = std::make_unique<std::unordered_map<TKey, TItem>>(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) throw std::out_of_range("the dictionary has fewer items than keys");
            if (!references->emplace(keys[i], values[i]).second) {
                throw std::invalid_argument("the dictionary repeats a key");
            }
        }
    }

    mutable std::unique_ptr<std::unordered_map<TKey, TItem>> references;
};

/// The form that feature maps derive from.
template <typename TEnum, typename TKey, typename TItem>
class CustomEnumDictionary : public IEnumDictionary<TEnum, TKey, TItem> {};

/// Names one static member of the concrete class by `key`; the class lists its members in `StaticFields`.
template <typename T>
class CustomIndex {
public:
    virtual ~CustomIndex() = default;

    /// The first listed member of that name, or none.
    std::optional<T> Get() const {
        for (const auto& [name, value] : StaticFields()) {
            if (name == key) return value;
        }
        return std::nullopt;
    }

    std::string key;

protected:
    virtual const std::vector<std::pair<std::string, T>>& StaticFields() const = 0;
};

}  // namespace Dravik
