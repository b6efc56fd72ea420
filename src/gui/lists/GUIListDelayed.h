#pragma once
// A list that fills its entries over several frames.
#include <cstddef>
#include <functional>

#include "gui/lists/GUIList.h"

namespace Dravik {

/// Fills `perFrame` entries a frame, so that a long list does not stall one frame; a newer fill replaces the one
/// under way, and a fill of an inactive list waits until it is active.
class GUIListDelayed : public GUIList {
    DESCRIBED(GUIListDelayed, GUIList)

public:
    using InitEntry = std::function<void(GUIItem& entry, size_t index)>;

    /// Hides every entry, then shows `count` of them, calling `init` on each with its index, in order.
    void InitPack(size_t count, InitEntry init);
    bool IsFilling() const { return filling; }

    int perFrame = 2;

private:
    Engine::Routine Fill(size_t count, InitEntry init, int generation);
    int generation = 0;
    bool filling = false;
};

}  // namespace Dravik
