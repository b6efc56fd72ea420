/*
 * Steps an iterator around the ring of nodes outside a rectangle, one side after another, passing
 * over positions off the grid.
 */
#include "town/map/MapAreas.h"

#include "town/map/Map.h"

namespace Dravik {

// Both corners count: for x0 = 2 and x1 = 4 the side covers x = 1 to 5, which is 4 - 2 + 3 = 5
// nodes.
int32_t NodesAroundArea::SideLength(int side) const {
    // Sides 0 and 2 run along x, 1 and 3 along y.
    return side % 2 == 0 ? x1 - x0 + 3 : y1 - y0 + 3;
}

void NodesAroundArea::iterator::Step() {
    if (step + 1 < ring->SideLength(side)) {
        const int direction = Map::dirs[static_cast<size_t>(side)];
        position += Engine::IVec2(Map::neighbourXOffsets[static_cast<size_t>(direction)],
                                  Map::neighbourYOffsets[static_cast<size_t>(direction)]);
        ++step;
    } else {
        // The position stays put here, which is why the corner is visited again as step 0 of the
        // next side.
        ++side;
        step = 0;
    }
}

void NodesAroundArea::iterator::SkipOutside() {
    while (side < 4 && !Map::IsInBounds(position, ring->size)) Step();
}

}  // namespace Dravik
