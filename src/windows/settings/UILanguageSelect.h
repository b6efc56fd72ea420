#pragma once
// The language selection window.
#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class GUIList;

/// Lists every language the game has texts for, each name in a font suited to it, marks the current one and
/// switches the game's language at a tap, staying open. Its back button returns to the settings window.
class UILanguageSelect : public WindowBase {
    DESCRIBED(UILanguageSelect, WindowBase)

public:
    /// Builds the list on the first call only.
    void Init();
    void Back();

    void Initialize() override;

protected:
    void OnOpen() override { Init(); }

private:
    Engine::Ref<Engine::Button> BackButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<GUIList> Options;
    bool isInit = false;
};

}  // namespace Dravik
