#pragma once
// The window that shows the device and the build, for a player to read out to support.
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

/// Opens and shows the given text; a refused opening shows nothing.
class UISystemInfo : public WindowBase {
    DESCRIBED(UISystemInfo, WindowBase)

public:
    void Show(const std::string& text);

    void Initialize() override;

protected:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> infoText;
};

}  // namespace Dravik
