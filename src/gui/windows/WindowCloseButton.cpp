/*
 * Switches a close button's node on or off to match WindowHold. Both subscribed events lead to
 * Changed, which ignores windows other than the one found among the parents at creation.
 */
#include "gui/windows/WindowCloseButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(WindowCloseButton)
void WindowCloseButton::Describe(Engine::Type<WindowCloseButton>&) {}

void WindowCloseButton::OnCreate() {
    window = Engine::Ref<WindowBase>(GetNode().GetComponentInParent<WindowBase>(true));
    if (!window) return;
    WindowHold::OnChanged.Add(this, &WindowCloseButton::Changed);
    // A hold that ended with its owner raises nothing: each opening looks again.
    GUIManager::OnWindowOpened().Add(this, &WindowCloseButton::Changed);
    // Applies a hold placed before this button was created, whose event it missed.
    Changed(window.Get());
}

void WindowCloseButton::Changed(WindowBase* changed) {
    if (window && changed == window.Get()) GetNode().SetActive(!WindowHold::IsHeld(*window));
}

}  // namespace Dravik
