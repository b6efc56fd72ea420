/*
 * Keeps its state solely in the tick node's own active flag, which a click flips.
 */
#include "windows/buttons/CheckBoxButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(CheckBoxButton)

void CheckBoxButton::Describe(Engine::Type<CheckBoxButton>& type) {
    type.Field("checkImage", &CheckBoxButton::checkImage).Required();
}

bool CheckBoxButton::Active() const { return checkImage && checkImage->ActiveSelf(); }

void CheckBoxButton::Active(bool value) {
    if (checkImage) checkImage->SetActive(value);
}

void CheckBoxButton::OnPointerClick(Engine::PointerEventData&) {
    Active(!Active());
    // Reads the flag back instead of reporting the wanted value; without a checkImage this reports
    // false.
    OnChange.Raise(Active());
}

}  // namespace Dravik
