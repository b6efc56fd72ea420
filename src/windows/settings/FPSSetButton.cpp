/*
 * Sets the camera's frame rate on a tap and then refreshes the mark of each button in the static
 * list activeButtons. OnEnable and OnDisable keep that list in step, so ApplyFPS reaches the other
 * choices without a search.
 */
#include "windows/settings/FPSSetButton.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(FPSSetButton)

void FPSSetButton::Describe(Engine::Type<FPSSetButton>& type) {
    type.Field("Button", &FPSSetButton::Button);
    type.Field("TargetFPS", &FPSSetButton::TargetFPS);
    type.Field("ActiveMark", &FPSSetButton::ActiveMark);
    type.Method("ApplyFPS", &FPSSetButton::ApplyFPS);
}

void FPSSetButton::OnCreate() {
    if (!Button) Button = GetNode().GetComponent<Engine::Button>();
}

void FPSSetButton::OnEnable() {
    if (Button) Button->onClick.Listeners().Add(this, &FPSSetButton::ApplyFPS);
    // Listed once however often it is enabled, so ApplyFPS does not refresh it twice.
    if (std::find(activeButtons.begin(), activeButtons.end(), this) == activeButtons.end())
        activeButtons.push_back(this);
    // The rate may have changed while this button was off the list.
    RefreshTick();
}

void FPSSetButton::OnDisable() {
    if (Button) Button->onClick.Listeners().RemoveAll(this);
    // The list holds raw pointers, so a button has to leave it before it is destroyed.
    std::erase(activeButtons, this);
}

void FPSSetButton::RefreshTick() {
    const GameCamera* camera = GameCamera::Instance();
    if (ActiveMark) ActiveMark->GetNode().SetActive(camera && camera->TargetFPS() == TargetFPS);
}

void FPSSetButton::ApplyFPS() {
    if (GameCamera* camera = GameCamera::Instance()) camera->TargetFPS(TargetFPS);
    // A copy: a mark's refresh may enable or disable another choice.
    const std::vector<FPSSetButton*> buttons = activeButtons;
    for (FPSSetButton* button : buttons) button->RefreshTick();
}

}  // namespace Dravik
