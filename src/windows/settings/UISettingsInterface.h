#pragma once
// The settings window.
#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class ModeSwitcher;

/// The player's switches for sound effects and music (mode 0 on, 1 off), each taking effect and being stored at
/// the tap, and the way to the language window. A switch without its button cannot be tapped but still shows the
/// setting.
class UISettingsInterface : public WindowBase {
    DESCRIBED(UISettingsInterface, WindowBase)

public:
    void ToggleSound();
    void ToggleMusic();
    void OpenLanguages();

    void Initialize() override;

protected:
    void OnOpen() override;

private:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<ModeSwitcher> soundButton;
    Engine::Ref<ModeSwitcher> musicButton;
    Engine::Ref<Engine::Button> languageButton;
};

}  // namespace Dravik
