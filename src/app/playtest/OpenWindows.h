#pragma once
// Which windows the automatic players see open.
#include <vector>

namespace Dravik {

class WindowBase;

/// The windows open over the town or the board, oldest first; the board's own window and those already closing are
/// left out.
std::vector<WindowBase*> OpenWindows();

}  // namespace Dravik
