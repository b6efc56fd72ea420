/*
 * Ties a button to one window class. Creation only checks the two links and subscribes to the
 * button; the window itself is looked up through GUIManager at a tap and then kept in wnd.
 */
#include "gui/windows/SwitchUIController.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

DESCRIBE(SwitchUIController)

void SwitchUIController::Describe(Engine::Type<SwitchUIController>& type) {
    type.Field("button", &SwitchUIController::button);
    type.Field("Target", &SwitchUIController::Target);
}

void SwitchUIController::OnCreate() {
    if (!button || !Target.Type()) {
        Engine::Log::Error("[SwitchUIController: " + GetNode().Name() + "] The button or the target is not linked");
        return;
    }
    button->onClick.Listeners().Add(this, &SwitchUIController::CloseInterface);
}

void SwitchUIController::CloseInterface() {
    // Asked again at each tap while wnd is empty, so a window that was not yet registered at an
    // earlier tap can still be found.
    if (!wnd && Target.Type())
        if (GUIManager* manager = GUIManager::Instance())
            wnd = Engine::Ref<WindowBase>(manager->GetWindow(*Target.Type()));
    if (!wnd) return;
    if (wnd->IsOpened())
        wnd->Close();
    else
        wnd->_OpenUI();
}

}  // namespace Dravik
