/*
 * Shows and initialises entries a few per frame in a routine, with `generation` telling a running
 * fill that a newer one has replaced it.
 */
#include "gui/lists/GUIListDelayed.h"

#include <algorithm>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(GUIListDelayed)

void GUIListDelayed::Describe(Engine::Type<GUIListDelayed>& type) { type.Field("perFrame", &GUIListDelayed::perFrame); }

void GUIListDelayed::InitPack(size_t count, InitEntry init) {
    Clear();
    StopAllRoutines();
    filling = count > 0;
    if (filling) StartRoutine(Fill(count, std::move(init), ++generation));
}

Engine::Routine GUIListDelayed::Fill(size_t count, InitEntry init, int fill) {
    const int step = std::max(1, perFrame);
    for (size_t i = 0; i < count && fill == generation; ++i) {
        if (GUIItem* entry = GetItem(static_cast<int>(i), true); entry && init) init(*entry, i);
        // With `perFrame` 2 and 4 entries it waits after the second and the fourth, so `filling`
        // ends a frame after the last entry.
        if ((i + 1) % static_cast<size_t>(step) == 0) co_await Engine::NextFrame();
    }
    if (fill == generation) filling = false;
}

}  // namespace Dravik
