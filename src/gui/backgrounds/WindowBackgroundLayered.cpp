/*
 * Gives each window that wants a background an element of its own, obtained from a template.
 * Opening events and direct calls meet in DoShow, closing events and direct calls in DoHide. The
 * list here pairs windows with elements not yet told to hide; an element that is still fading out
 * has already left it.
 */
#include "gui/backgrounds/WindowBackgroundLayered.h"

#include "base/Describe.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(WindowBackgroundLayered)

void WindowBackgroundLayered::Describe(Engine::Type<WindowBackgroundLayered>& type) {
    type.Field("element", &WindowBackgroundLayered::element);
}

void WindowBackgroundLayered::OnCreate() {
    WindowBackgroundBase::OnCreate();
    GUIManager::OnWindowOpened().Add(this, &WindowBackgroundLayered::Opened);
    GUIManager::OnWindowClosed().Add(this, &WindowBackgroundLayered::Closed);
}

void WindowBackgroundLayered::OnDestroy() {
    GUIManager::OnWindowOpened().Remove(this, &WindowBackgroundLayered::Opened);
    GUIManager::OnWindowClosed().Remove(this, &WindowBackgroundLayered::Closed);
}

// Secondary windows are not skipped here: each one that wants a background gets one.
void WindowBackgroundLayered::Opened(WindowBase* window) {
    Mode mode;
    if (GetMode(window->Settings(), mode)) DoShow(window, mode);
}

// Lets a request made without a window fall back to the first registered one; the result is still
// null when none is registered, which DoShow checks.
WindowBase* WindowBackgroundLayered::OrFirst(WindowBase* window) {
    if (window) return window;
    const auto& registered = WindowBase::ExistingOrdered();
    return registered.empty() ? nullptr : registered.front().Get();
}

void WindowBackgroundLayered::DoShow(WindowBase* window, Mode mode) {
    window = OrFirst(window);
    if (!window || !element) return;
    // A window already listed keeps its element and its mode: a second request with another mode
    // has no effect until DoHide removes the entry.
    for (const auto& entry : visible)
        if (entry.first.Raw() == window) return;
    if (WindowBackgroundLayeredElement* shown = element->Show(window, mode)) visible.emplace_back(window, shown);
}

void WindowBackgroundLayered::DoHide(WindowBase* window) {
    window = OrFirst(window);
    for (auto it = visible.begin(); it != visible.end(); ++it) {
        if (it->first.Raw() != window) continue;
        // Copied out because erasing invalidates the iterator, and the entry is gone before Hide
        // runs.
        Engine::Ref<WindowBackgroundLayeredElement> shown = it->second;
        visible.erase(it);
        if (shown) shown->Hide();
        return;
    }
}

}  // namespace Dravik
