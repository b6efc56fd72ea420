#pragma once
// A mode switcher that follows the windows on its object.
#include <vector>

#include "base/Ref.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class WindowBase;

/// Puts itself into the mode named like the class of the window on its object that has just opened ("UILevelUp"),
/// so that one object can show the look of whichever of its windows is open. A window of a class that no mode
/// names changes nothing; windows on other objects are ignored.
class WindowModeSwitcher : public ModeSwitcher {
    DESCRIBED(WindowModeSwitcher, ModeSwitcher)

protected:
    void OnCreate() override;

private:
    void Opened(WindowBase* window);

    std::vector<Engine::Ref<WindowBase>> attachedWindows;
};

}  // namespace Dravik
