#pragma once
// The window of the board's shop.
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// The shop's goods are views and buttons of its own content; the window only opens and closes as every window does.
class UIMergeShopProvider : public WindowBase {
    DESCRIBED(UIMergeShopProvider, WindowBase)
};

}  // namespace Dravik
