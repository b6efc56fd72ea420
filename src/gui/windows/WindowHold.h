#pragma once
// Lessons that keep a window open until the player has done what they teach.
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Ref.h"

namespace Dravik {

class WindowBase;

/// Which windows a lesson holds open, and why. A held window's close button hides (`WindowCloseButton`), and the
/// back key and a tap on the veil show the reason instead of closing it; other closes (a window that replaces it)
/// still happen, so the lesson watches for those itself. A hold ends with `Release`, with its owner or with its
/// window.
class WindowHold {
public:
    /// `reasonKey` is the text key of what the player has to do first; a second hold by the same owner replaces it,
    /// and the hold also ends when its owner is destroyed.
    static void Hold(WindowBase& window, Engine::Object& owner, std::string reasonKey);
    static void Release(Engine::Key owner);
    static bool IsHeld(const WindowBase& window);
    /// The text key of the latest hold on the window, empty when it is not held.
    static std::string Reason(const WindowBase& window);
    /// For a close the player asked for: when the window is held, shows the reason as the floating message and
    /// answers true, and the window stays open.
    static bool SayWhyHeld(const WindowBase& window);
    static void ResetStatics();

    /// Raised with the window whose holds changed.
    static inline Engine::Event<WindowBase*> OnChanged;

private:
    struct Entry {
        Engine::Ref<WindowBase> window;
        Engine::Ref<Engine::Object> owner;
        std::string reason;
    };
    static inline std::vector<Entry> holds;
};

}  // namespace Dravik
