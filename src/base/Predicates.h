#pragma once
// Questions asked of many answerers: vetoes and lock conditions that other code registers under an owner.
#include <functional>
#include <memory>
#include <vector>

#include "base/Key.h"
#include "base/Log.h"
#include "base/Object.h"

namespace Engine {

/// A list of predicates keyed by owner. Asking walks a snapshot, so a predicate may add or remove others; one whose
/// owner object is destroyed is skipped, and one that throws is logged and answers false.
template <typename... Args>
class Predicates {
public:
    using Function = std::function<bool(Args...)>;

    /// Registers a predicate under a key; a key can hold several.
    void Add(Key owner, Function function) { entries.push_back({owner, nullptr, std::move(function)}); }
    /// Registers a predicate that ends with its owner object.
    void Add(const Object* owner, Function function) {
        entries.push_back({Key(owner), owner ? owner->Life() : nullptr, std::move(function)});
    }
    /// Removes every predicate of the key.
    void Remove(Key owner) {
        std::erase_if(entries, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { entries.clear(); }
    bool Empty() const {
        for (const Entry& e : entries)
            if (!e.life || e.life->alive) return false;
        return true;
    }

    /// True unless a predicate answers false; the ones after it are not asked.
    bool All(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& e : snapshot)
            if (Live(e) && !Ask(e, args...)) return false;
        return true;
    }
    /// Asks every predicate; true when at least one answered true.
    bool Any(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        bool any = false;
        for (const Entry& e : snapshot)
            if (Live(e) && Ask(e, args...)) any = true;
        return any;
    }

private:
    struct Entry {
        Key owner;
        std::shared_ptr<LifeToken> life;
        Function function;
    };
    static bool Live(const Entry& e) { return !e.life || e.life->alive; }
    static bool Ask(const Entry& e, Args... args) {
        try {
            return e.function(args...);
        } catch (const std::exception& error) {
            Log::Error("predicate: {}", error.what());
        }
        return false;
    }

    std::vector<Entry> entries;
};

}  // namespace Engine
