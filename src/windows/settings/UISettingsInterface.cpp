#include "windows/settings/UISettingsInterface.h"

#include "base/Describe.h"
#include "effects/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/settings/UILanguageSelect.h"

namespace Dravik {

DESCRIBE(UISettingsInterface)

void UISettingsInterface::Describe(Engine::Type<UISettingsInterface>& type) {
    type.Field("closeButton", &UISettingsInterface::closeButton);
    type.Field("soundButton", &UISettingsInterface::soundButton).Required();
    type.Field("musicButton", &UISettingsInterface::musicButton).Required();
    type.Field("languageButton", &UISettingsInterface::languageButton);
    type.Method("ToggleSound", &UISettingsInterface::ToggleSound);
    type.Method("ToggleMusic", &UISettingsInterface::ToggleMusic);
    type.Method("OpenLanguages", &UISettingsInterface::OpenLanguages);
}

namespace {
Engine::Button* ButtonOf(ModeSwitcher* switcher) {
    return switcher ? switcher->GetNode().GetComponent<Engine::Button>() : nullptr;
}
}  // namespace

void UISettingsInterface::Initialize() {
    WindowBase::Initialize();
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
    if (Engine::Button* button = ButtonOf(soundButton.Get()))
        button->onClick.Listeners().Add(this, &UISettingsInterface::ToggleSound);
    if (Engine::Button* button = ButtonOf(musicButton.Get()))
        button->onClick.Listeners().Add(this, &UISettingsInterface::ToggleMusic);
    if (languageButton) languageButton->onClick.Listeners().Add(this, &UISettingsInterface::OpenLanguages);
}

void UISettingsInterface::OnOpen() {
    // In full: the switches may have been drawn for a setting that changed while the window was closed.
    for (ModeSwitcher* switcher : {soundButton.Get(), musicButton.Get()})
        if (switcher) switcher->ResetMode();
    if (soundButton) soundButton->Mode(SoundManager::sfx() ? 0 : 1);
    if (musicButton) musicButton->Mode(SoundManager::music() ? 0 : 1);
}

void UISettingsInterface::ToggleSound() {
    const bool wasOn = SoundManager::sfx();
    if (soundButton) soundButton->Mode(wasOn ? 1 : 0);
    SoundManager::ToggleSound(!wasOn);
}

void UISettingsInterface::ToggleMusic() {
    const bool wasOn = SoundManager::music();
    if (musicButton) musicButton->Mode(wasOn ? 1 : 0);
    SoundManager::ToggleMusic(!wasOn);
}

void UISettingsInterface::OpenLanguages() {
    if (GUIManager* root = GUIManager::Instance()) root->OpenWindow<UILanguageSelect>();
}

}  // namespace Dravik
