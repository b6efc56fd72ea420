#pragma once
// Multicast events. Handlers run in subscription order over the list as it stood when the raise began: one added
// during a raise is not called, one removed during it still is, one whose owner is destroyed never is. Each
// handler runs under a guard, so one that throws is logged and the others still run. Raising allocates nothing.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Key.h"
#include "base/Log.h"
#include "base/Object.h"

namespace Engine {

/// Identifies a subscription: its owner and, for member functions, the method.
struct HandlerId {
    Key owner;
    unsigned char method[16] = {};

    bool operator==(const HandlerId& other) const {
        return owner == other.owner && std::memcmp(method, other.method, sizeof method) == 0;
    }
};

template <typename T, typename M>
HandlerId MakeHandlerId(const T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerId::method));
    HandlerId id{Key(static_cast<const Object*>(owner))};
    std::memcpy(id.method, &method, sizeof method);
    return id;
}

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes a member function; the subscription ends when `owner` is destroyed. Adding the same
    /// (owner, method) twice keeps one subscription.
    template <typename T, typename R, typename... P>
    void Add(T* owner, R (T::*method)(P...)) {
        static_assert(std::is_base_of_v<Object, T>, "event owners are Objects");
        const HandlerId id = MakeHandlerId(owner, method);
        if (Contains(id)) return;
        Push(id, static_cast<const Object*>(owner)->Life(),
             [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Subscribes a function owned by an object: it ends with the owner and is removed by RemoveAll(owner).
    template <typename F>
    void Add(const Object* owner, F&& function) {
        Push(HandlerId{Key(owner)}, owner->Life(), Function(std::forward<F>(function)));
    }

    /// Subscribes a function under a text or other key; it lasts until removed.
    template <typename F>
    void Add(Key owner, F&& function) {
        Push(HandlerId{owner}, nullptr, Function(std::forward<F>(function)));
    }

    template <typename T, typename R, typename... P>
    void Remove(T* owner, R (T::*method)(P...)) {
        RemoveWhere([id = MakeHandlerId(owner, method)](const Handler& h) { return h.id == id; });
    }

    /// Ends every subscription of the owner.
    void RemoveAll(Key owner) {
        RemoveWhere([owner](const Handler& h) { return h.id.owner == owner; });
    }

    void Clear() {
        RemoveWhere([](const Handler&) { return true; });
    }

    bool Empty() const {
        for (const auto& h : handlers) {
            if (!h->removed && (!h->life || h->life->alive)) return false;
        }
        return true;
    }

    void Raise(Args... args) {
        const size_t count = handlers.size();
        const uint64_t serial = ++raiseSerial;
        ++raising;
        for (size_t i = 0; i < count; ++i) {
            // Indexing anew each time: a handler may add subscriptions and grow the list. Handlers themselves
            // never move, so the one running stays valid.
            Handler& h = *handlers[i];
            if (h.life && !h.life->alive) continue;
            if (h.removed && h.removedAt < serial) continue;
            Guard("event handler", [&] { h.function(args...); });
        }
        if (--raising == 0 && pendingCompaction) Compact();
    }

    void operator()(Args... args) { Raise(args...); }
    /// Raises like Raise, but collects the failures instead of logging them: their messages joined by "\n", or
    /// nothing when every handler succeeded.
    std::optional<std::string> TryRaise(Args... args) {
        const size_t count = handlers.size();
        const uint64_t serial = ++raiseSerial;
        ++raising;
        std::optional<std::string> failures;
        for (size_t i = 0; i < count; ++i) {
            Handler& h = *handlers[i];
            if (h.life && !h.life->alive) continue;
            if (h.removed && h.removedAt < serial) continue;
            try {
                h.function(args...);
            } catch (const std::exception& e) {
                AddFailure(failures, e.what());
            } catch (...) {
                AddFailure(failures, "unknown failure");
            }
        }
        if (--raising == 0 && pendingCompaction) Compact();
        return failures;
    }

private:
    static void AddFailure(std::optional<std::string>& failures, const char* text) {
        if (failures)
            *failures += "\n";
        else
            failures.emplace();
        *failures += text;
    }
    struct Handler {
        HandlerId id;
        std::shared_ptr<LifeToken> life;
        Function function;
        bool removed = false;
        uint64_t removedAt = 0;  // the latest raise when it was removed: that raise and its callers still call it
    };

    void Push(HandlerId id, std::shared_ptr<LifeToken> life, Function function) {
        handlers.push_back(std::make_unique<Handler>(Handler{id, std::move(life), std::move(function)}));
    }

    bool Contains(const HandlerId& id) const {
        for (const auto& h : handlers) {
            if (!h->removed && h->id == id && (!h->life || h->life->alive)) return true;
        }
        return false;
    }

    template <typename P>
    void RemoveWhere(P predicate) {
        if (raising > 0) {
            // Removed handlers still run in the raise that is under way; they leave once it ends.
            for (auto& h : handlers) {
                if (!h->removed && predicate(*h)) {
                    h->removed = true;
                    h->removedAt = raiseSerial;
                    pendingCompaction = true;
                }
            }
            return;
        }
        std::erase_if(handlers, [&](const auto& h) { return predicate(*h) || (h->life && !h->life->alive); });
    }

    void Compact() {
        pendingCompaction = false;
        std::erase_if(handlers, [](const auto& h) { return h->removed || (h->life && !h->life->alive); });
    }

    std::vector<std::unique_ptr<Handler>> handlers;
    uint64_t raiseSerial = 0;
    int raising = 0;
    bool pendingCompaction = false;
};

}  // namespace Engine
