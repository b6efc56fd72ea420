/*
 * Opens the window first and writes the text only if that succeeded, so a refused call leaves the
 * label as it was.
 */
#include "windows/settings/UISystemInfo.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

DESCRIBE(UISystemInfo)
void UISystemInfo::Describe(Engine::Type<UISystemInfo>& type) {
    type.Field("closeButton", &UISystemInfo::closeButton);
    // Show uses infoText without a null test, while Initialize allows for a missing closeButton.
    type.Field("infoText", &UISystemInfo::infoText).Required();
}

void UISystemInfo::Initialize() {
    WindowBase::Initialize();
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
}

void UISystemInfo::Show(const std::string& text) {
    if (!Open(false)) return;
    infoText->SetText(text);
}

}  // namespace Dravik
