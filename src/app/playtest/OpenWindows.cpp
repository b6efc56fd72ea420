/*
 * Filters the opened windows, keeping their order, down to those that are set, not closing and not
 * a UIMerge.
 */
#include "app/playtest/OpenWindows.h"

#include "board/ui/UIMerge.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

std::vector<WindowBase*> OpenWindows() {
    std::vector<WindowBase*> open;
    for (const auto& window : WindowBase::Opened())
        if (window && !dynamic_cast<UIMerge*>(window.Get()) && !window->IsClosing()) open.push_back(window.Get());
    return open;
}

}  // namespace Dravik
