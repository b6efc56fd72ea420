#include "gui/requests/ShowHintController.h"

#include "base/Describe.h"
#include "gui/requests/GUIController.h"

namespace Dravik {

DESCRIBE(ShowHintController)

void ShowHintController::Describe(Engine::Type<ShowHintController>& type) {
    type.Field("data", &ShowHintController::data);
    type.Field("button", &ShowHintController::button);
}

void ShowHintController::OnCreate() {
    if (!button) return;
    // Content's calls stay; listeners that code added are replaced by this one.
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &ShowHintController::Clicked);
}

void ShowHintController::Clicked() { GUIController::ShowHint(&GetNode(), data); }

}  // namespace Dravik
