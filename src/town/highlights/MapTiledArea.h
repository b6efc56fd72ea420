#pragma once
// A tiled ground area over the town's grid, drawn from a few sprites turned for each side.
#include <vector>

#include "engine/render/sprites/SpriteHandle.h"
#include "visuals/tiles/TiledAreaBase.h"

namespace Dravik {

class Node;

/// A tiled area whose grid is the map's, one cell per node, with its patterns made from six one-cell sprites
/// drawn for one side and turned for the others: `centre`, `side` (empty on the right), `corner` (empty on the right
/// and below), `inner` (an empty diagonal above and to the left), `strip` (empty right and left) and `end` (empty
/// everywhere but above); without any of them the `patterns` given stay. A sprite that does not load leaves its kinds
/// undrawn; without a map nothing is shown.
class MapTiledArea : public TiledAreaBase {
    DESCRIBED(MapTiledArea, TiledAreaBase)

public:
    /// Shows these nodes, at once or over the next frames; null nodes are left out.
    void Show(const std::vector<Node*>& nodes, bool soft);
    void Hide(bool soft) { Show({}, soft); }

    Engine::SpriteHandle centre, side, corner, inner, strip, end;

protected:
    void OnCreate() override;

private:
    struct Cell : ITile {
        explicit Cell(int at) : index(at) {}
        int index;
        int NodeInGridIndex() const override { return index; }
    };
    /// Fits the grid to the map when the map's size changed; false without a map.
    bool FitToMap();
    void MakePatterns();

    Engine::IVec2 fitted{0, 0};
    std::vector<Cell> cells;
    std::vector<const ITile*> tiles;
};

}  // namespace Dravik
