/*
 * Selects a mode by the class name of a window on the same node, once at creation and then at each
 * opening.
 */
#include "gui/windows/WindowModeSwitcher.h"

#include "base/Describe.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(WindowModeSwitcher)

void WindowModeSwitcher::Describe(Engine::Type<WindowModeSwitcher>&) {}

void WindowModeSwitcher::OnCreate() {
    std::vector<WindowBase*> windows;
    GetNode().GetComponents<WindowBase>(windows);
    for (WindowBase* window : windows) {
        attachedWindows.emplace_back(window);
        // A window that opened before the subscription below raises no further event, so its mode
        // is set here.
        if (window->IsOpened()) SetMode(window->GetType().Name());
    }
    // Ends with this component.
    GUIManager::OnWindowOpened().Add(this, &WindowModeSwitcher::Opened);
}

void WindowModeSwitcher::Opened(WindowBase* window) {
    for (const auto& attached : attachedWindows)
        if (attached.Get() == window) {
            SetMode(window->GetType().Name());
            return;
        }
}

}  // namespace Dravik
