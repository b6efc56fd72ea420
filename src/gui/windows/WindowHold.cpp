/*
 * Keeps one list of holds, each joining a window, an owner and a reason, with the newest at the
 * back. Hold and Release change the list and raise OnChanged afterwards, so handlers can query the
 * new state.
 */
#include "gui/windows/WindowHold.h"

#include <algorithm>

#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

namespace {
// Holds whose window or owner is gone leave the list before any lookup.
template <typename Entries>
void DropGoneHolds(Entries& entries) {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const auto& entry) { return !entry.window || !entry.owner; }),
        entries.end());
}
}  // namespace

void WindowHold::Hold(WindowBase& window, Engine::Object& owner, std::string reasonKey) {
    // Keeps one hold per owner. It must run before the new entry is added, or it would remove that
    // one.
    Release(Engine::Key(owner));
    holds.push_back({Engine::Ref<WindowBase>(&window), Engine::Ref<Engine::Object>(&owner), std::move(reasonKey)});
    OnChanged.Raise(&window);
}

void WindowHold::Release(Engine::Key owner) {
    DropGoneHolds(holds);
    const auto found = std::find_if(holds.begin(), holds.end(),
                                    [owner](const Entry& entry) { return Engine::Key(entry.owner.Get()) == owner; });
    if (found == holds.end()) return;
    // Copied first, because erasing invalidates the iterator.
    const Engine::Ref<WindowBase> window = found->window;
    holds.erase(found);
    if (window) OnChanged.Raise(window.Get());
}

bool WindowHold::IsHeld(const WindowBase& window) {
    // Entries of destroyed objects stay listed until the next Release, so both references are
    // tested here.
    return std::any_of(holds.begin(), holds.end(), [&window](const Entry& entry) {
        return entry.owner && entry.window && entry.window.Raw() == &window;
    });
}

std::string WindowHold::Reason(const WindowBase& window) {
    // Searched from the back: with holds A then B on one window the answer is B, and A again once
    // B is released.
    for (auto it = holds.rbegin(); it != holds.rend(); ++it)
        if (it->owner && it->window && it->window.Raw() == &window) return it->reason;
    return {};
}

bool WindowHold::SayWhyHeld(const WindowBase& window) {
    if (!IsHeld(window)) return false;
    // Long enough to read a short sentence.
    Messages::Show(ExLocalization::Localize(Reason(window)), 2);
    return true;
}

void WindowHold::ResetStatics() {
    holds.clear();
    OnChanged.Clear();
}

}  // namespace Dravik
