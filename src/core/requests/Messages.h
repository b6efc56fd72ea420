#pragma once
// Requests for toast messages and dialogs, served by whoever shows them. A request nobody serves is dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/interfaces/QueryInterfaces.h"

namespace Dravik {

/// The hub between code that wants to tell the player something and the interface that shows it.
class Messages {
public:
    using Icons = std::vector<std::shared_ptr<const ILabeledIcon>>;
    /// Receives the index of the button the player pressed.
    using ResultCallback = std::function<void(int32_t)>;

    /// Shows a short floating text for `duration` seconds.
    static void Show(const std::string& message, float duration = 1) {
        OnMessageShowRequested.Raise(message, duration);
    }
    static void Hide() { OnMessageHideRequested.Raise(); }

    static void ShowDialog(const std::string& title, const ResultCallback& onResult, const std::string& message,
                           const Icons& icons, const std::vector<std::string>& buttons) {
        OnDialogRequested.Raise(title, onResult, message, icons, false, buttons);
    }
    static void ShowDialog(const std::string& title, const ResultCallback& onResult, const std::string& message,
                           const std::vector<std::string>& buttons) {
        ShowDialog(title, onResult, message, Icons(), buttons);
    }
    static void ShowDialog(const std::string& title, const ResultCallback& onResult,
                           const std::vector<std::string>& buttons) {
        ShowDialog(title, onResult, std::string(), Icons(), buttons);
    }
    /// The same, shown through the conditional queue once nothing else is in the way.
    static void ShowDialogQueued(const std::string& title, const ResultCallback& onResult, const std::string& message,
                                 const Icons& icons, const std::vector<std::string>& buttons) {
        OnDialogRequested.Raise(title, onResult, message, icons, true, buttons);
    }
    static void ShowDialogQueued(const std::string& title, const ResultCallback& onResult, const std::string& message,
                                 const std::vector<std::string>& buttons) {
        ShowDialogQueued(title, onResult, message, Icons(), buttons);
    }
    static void ShowDialogQueued(const std::string& title, const ResultCallback& onResult,
                                 const std::vector<std::string>& buttons) {
        ShowDialogQueued(title, onResult, std::string(), Icons(), buttons);
    }

    /// Message text, duration in seconds.
    static inline Engine::Event<const std::string&, float> OnMessageShowRequested;
    static inline Engine::Event<> OnMessageHideRequested;
    /// Title, result callback, message, icons, queued, button texts.
    static inline Engine::Event<const std::string&, const ResultCallback&, const std::string&, const Icons&, bool,
                                const std::vector<std::string>&>
        OnDialogRequested;
};

}  // namespace Dravik
