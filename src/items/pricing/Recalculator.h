/*
 * Keeps a base value and a ready final value per item id, so that reading is a plain lookup and
 * modifiers run only when a chain changes. Init has to come before Register, which ignores ids
 * outside the arrays.
 */
#pragma once
// Per-item values that features may modify, keyed by owner.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/Key.h"
#include "core_ext/database/DatabaseEntry.h"

namespace Dravik {

/// Base values per item id with owner-keyed modifiers applied in registration order. Ids outside the arrays
/// give the default value; re-initialising drops every modifier.
template <typename T>
class Recalculator {
public:
    using Modificator = std::function<void(T&)>;

    // The three arrays get the same size here, which lets the bounds check on baseValues cover all
    // of them.
    void Init(std::vector<T> values) {
        baseValues = std::move(values);
        finalValues = baseValues;
        modificators.assign(baseValues.size(), {});
    }
    T GetValue(const DatabaseEntry* entry) const { return entry ? GetValue(entry->ID()) : T(); }
    T GetValue(int32_t id) const {
        return id >= 0 && static_cast<size_t>(id) < finalValues.size() ? finalValues[static_cast<size_t>(id)] : T();
    }
    // A known key keeps its place in the chain and only its function is replaced. The modificator
    // must be callable, since it is run at once; an empty one would throw.
    void Register(int32_t itemId, Engine::Key key, Modificator modificator) {
        if (!key || !Inside(itemId)) return;
        auto& chain = modificators[static_cast<size_t>(itemId)];
        bool replaced = false;
        for (auto& [owner, entry] : chain) {
            if (owner == key) {
                entry = std::move(modificator);
                replaced = true;
            }
        }
        if (!replaced) chain.emplace_back(key, std::move(modificator));
        UpdateMultiplier(itemId);
    }
    void Unregister(int32_t itemId, Engine::Key key) {
        if (!Inside(itemId)) return;
        auto& chain = modificators[static_cast<size_t>(itemId)];
        const auto before = chain.size();
        std::erase_if(chain, [key](const auto& entry) { return entry.first == key; });
        if (chain.size() != before) UpdateMultiplier(itemId);
    }
    // Starts from the base value each time, so removing a modifier needs no inverse. Base 100 with
    // a halving and then a minus 10 gives 40; without the halving it gives 90.
    void UpdateMultiplier(int32_t itemId) {
        if (!Inside(itemId)) return;
        T value = baseValues[static_cast<size_t>(itemId)];
        for (auto& [owner, modificator] : modificators[static_cast<size_t>(itemId)]) modificator(value);
        finalValues[static_cast<size_t>(itemId)] = value;
    }

private:
    bool Inside(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < baseValues.size(); }

    std::vector<T> baseValues;
    std::vector<T> finalValues;
    std::vector<std::vector<std::pair<Engine::Key, Modificator>>> modificators;
};

}  // namespace Dravik
