/*
 * Sorts the nodes in and around a dragged object's footprint into free and blocked ones and hands
 * each list to its own tiled area. Each drag progress event rebuilds both lists from scratch, and
 * the end of the drag hides the areas. The shown flag links the two: it makes the first build of a
 * drag soft and lets Hide do nothing when nothing was shown.
 */
#include "town/highlights/DragAreaHighlight.h"

#include <algorithm>

#include "base/Describe.h"
#include "town/highlights/MapTiledArea.h"
#include "town/map/Map.h"

namespace Dravik {

DESCRIBE(DragAreaHighlight)

void DragAreaHighlight::Describe(Engine::Type<DragAreaHighlight>& type) {
    type.Field("freeArea", &DragAreaHighlight::freeArea);
    type.Field("blockedArea", &DragAreaHighlight::blockedArea);
    type.Field("radius", &DragAreaHighlight::radius);
}

void DragAreaHighlight::OnCreate() {
    Map::OnDragCellProgress.Add(this, &DragAreaHighlight::OnDragCellProgress);
    Map::OnDragFinalize.Add(this, &DragAreaHighlight::OnDragFinalize);
}

void DragAreaHighlight::OnDestroy() {
    Map::OnDragCellProgress.Remove(this, &DragAreaHighlight::OnDragCellProgress);
    Map::OnDragFinalize.Remove(this, &DragAreaHighlight::OnDragFinalize);
}

void DragAreaHighlight::OnDragCellProgress(IMapObject* object, const std::vector<Node*>& /*nodes*/, bool /*allowed*/) {
    // The first cell of a drag is built over a few frames, while the building lifts; later moves at once.
    Show(object, !shown);
}

void DragAreaHighlight::OnDragFinalize(IMapObject* /*object*/) { Hide(); }

void DragAreaHighlight::Show(IMapObject* object, bool soft) {
    Map* map = Map::Instance();
    if (!map || !object) return;
    const RectInt footprint = Map::GetBoundingBoxLocal(Map::GetBoundingBox(object));
    // A negative radius counts as 0, which leaves just the footprint.
    const int reach = std::max(radius, 0);
    freeNodes.clear();
    blockedNodes.clear();
    for (int y = footprint.yMin() - reach; y < footprint.yMax() + reach; ++y)
        for (int x = footprint.xMin() - reach; x < footprint.xMax() + reach; ++x) {
            // How far the node lies beyond the footprint on each axis; the window's corners are cut round.
            const int dx = std::max({0, footprint.xMin() - x, x - (footprint.xMax() - 1)});
            // The footprint's maximum is exclusive: for columns 5 and 6 (xMin 5, xMax 7), x = 8
            // gives 8 - 6 = 2, x = 3 gives 2, and x = 5 gives 0.
            const int dy = std::max({0, footprint.yMin() - y, y - (footprint.yMax() - 1)});
            // With a reach of 3 the limit is 10, so offset (3, 1) stays and (3, 2), at 13, is cut.
            // The added 1 keeps the nodes beside each straight edge's ends.
            if (dx * dx + dy * dy > reach * reach + 1) continue;
            Node* node = (*map)(x, y);
            if (!node) continue;
            (Map::NodeIsAvailable(object, node) ? freeNodes : blockedNodes).push_back(node);
        }
    // Empty lists are passed on too, because that is what takes away the tiles of the previous
    // position.
    if (freeArea) freeArea->Show(freeNodes, soft);
    if (blockedArea) blockedArea->Show(blockedNodes, soft);
    // Set only after a real build, so a call without a map or object leaves the next one soft.
    shown = true;
}

void DragAreaHighlight::Hide() {
    if (!shown) return;
    shown = false;
    if (freeArea) freeArea->Hide(true);
    if (blockedArea) blockedArea->Hide(true);
}

}  // namespace Dravik
