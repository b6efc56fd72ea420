#pragma once
// Calling handler lists: plain calls, predicate lists whose answers are combined, and guarded calls that gather
// every failure.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Dravik {

/// A callback list in subscription order. A null pointer to one is an absent list (nobody subscribed).
template <typename Signature>
using Handlers = std::vector<std::function<Signature>>;

/// Calls handler lists. Veto lists (may this window open?) are asked with `All` and true for an absent list,
/// does-anyone-want-this lists with `Any` and false; every handler is asked, even once the answer is decided.
/// Failures propagate, except in `TryExecute`, which turns them into its result.
class ExGenericDelegates {
public:
    enum class FuncMode : int32_t { Any = 0, All = 1 };

    /// Calls every handler in order; nothing for an absent list.
    template <typename... A, typename... P>
    static void Execute(const Handlers<void(A...)>* list, P&&... args) {
        if (!list) return;
        for (const auto& handler : *list) {
            if (handler) handler(args...);
        }
    }

    /// Asks every handler in order and combines the answers by `mode`; an unknown mode answers false.
    template <typename... A, typename... P>
    static bool Execute(const Handlers<bool(A...)>* list, FuncMode mode, bool whenAbsent, P&&... args) {
        if (!list) return whenAbsent;
        bool all = true;
        bool any = false;
        for (const auto& handler : *list) {
            if (!handler) continue;
            const bool answer = handler(args...);
            all = all && answer;
            any = any || answer;
        }
        switch (mode) {
            case FuncMode::Any: return any;
            case FuncMode::All: return all;
        }
        return false;
    }

    /// Calls each handler under its own guard; the failures' texts joined by "\n", or nothing when none failed.
    template <typename... A, typename... P>
    static std::optional<std::string> TryExecute(const Handlers<void(A...)>* list, P&&... args) {
        if (!list) return std::nullopt;
        std::optional<std::string> failures;
        for (const auto& handler : *list) {
            if (!handler) continue;
            try {
                handler(args...);
            } catch (...) {
                AppendFailure(failures, std::current_exception());
            }
        }
        return failures;
    }

    /// The kind and message of a failure: "std::runtime_error: message".
    static std::string FailureText(const std::exception_ptr& failure);

private:
    static void AppendFailure(std::optional<std::string>& failures, const std::exception_ptr& failure);
};

}  // namespace Dravik
