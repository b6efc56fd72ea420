#include "gui/windows/QueueConditionWindows.h"

#include "gui/GUIManager.h"

namespace Dravik {

bool QueueConditionWindows::IsValid() const {
    for (const auto& window : WindowBase::Opened())
        if (window && !_WindowssHelper::IsSecondary(window->Settings())) return false;
    return true;
}

// An opening can only make the condition fail, which the queue sees at its next check.
void QueueConditionWindows::Subscribe() { GUIManager::OnWindowClosed().Add(this, &QueueConditionWindows::Closed); }

void QueueConditionWindows::Unsubscribe() { GUIManager::OnWindowClosed().Remove(this, &QueueConditionWindows::Closed); }

void QueueConditionWindows::Closed(WindowBase*) { CallConditionModified(); }

}  // namespace Dravik
