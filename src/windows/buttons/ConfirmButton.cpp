/*
 * Passes a click to the base button, then hides the message and returns to the Normal look. Reset
 * is the common way back, used by clicks and enabling alike, and sets the mode switcher and the
 * animator together.
 */
#include "windows/buttons/ConfirmButton.h"

#include "base/Describe.h"
#include "core/requests/Messages.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(ConfirmButton)

using ConfirmButtonModes = ConfirmButton::Modes;
// The numbers equal the enum's values, which Mode also hands to the switcher as its index, so all
// three must agree.
DESCRIBE_ENUM(ConfirmButtonModes, {"Normal", 0}, {"Wait", 1})

void ConfirmButton::Describe(Engine::Type<ConfirmButton>& type) {
    type.Field("RemoteKey", &ConfirmButton::RemoteKey);
    type.Field("minTime", &ConfirmButton::minTime);
    type.Field("maxTime", &ConfirmButton::maxTime);
    type.Field("modeSwitcher", &ConfirmButton::modeSwitcher);
    type.Field("animator", &ConfirmButton::animator);
    type.Field("mode", &ConfirmButton::mode);
    type.Field("lockMinTime", &ConfirmButton::lockMinTime);
    type.Field("hasFirstPress", &ConfirmButton::hasFirstPress);
    type.Field("text", &ConfirmButton::text);
    type.Field("NeedConfirm", &ConfirmButton::NeedConfirm);
    type.Field("pointFirstClick", &ConfirmButton::pointFirstClick);
}

void ConfirmButton::OnEnable() {
    Engine::Button::OnEnable();
    if (!modeSwitcher) modeSwitcher = Engine::Ref<ModeSwitcher>(GetNode().GetComponent<ModeSwitcher>());
    // An animator already held is restarted; one found only now is just stored.
    if (animator) {
        animator->Play(0u);
    } else {
        animator = Engine::Ref<Engine::Animator>(GetNode().GetComponent<Engine::Animator>());
    }
    // Runs after both lookups, so that it reaches parts found in this same call.
    Reset();
}

void ConfirmButton::Mode(Modes value) {
    mode = value;
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(static_cast<int>(value));
}

void ConfirmButton::Reset() {
    hasFirstPress = false;
    Mode(Modes::Normal);
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("isWait", false);
    pointFirstClick = 0;
}

void ConfirmButton::OnPointerClick(Engine::PointerEventData& data) {
    // A locked click is dropped whole: the base button does not see it, and the message stays.
    if (lockMinTime) return;
    Engine::Button::OnPointerClick(data);
    Messages::Hide();
    Reset();
}

}  // namespace Dravik
