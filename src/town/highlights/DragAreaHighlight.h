#pragma once
// The ground around a dragged building: where it may stand and what is in its way.
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

class MapTiledArea;
class Node;

/// While a map object is dragged, shows the nodes within `radius` of its footprint (rounded off at the corners) as
/// two tiled areas: those it may stand on (`freeArea`) and those it may not (`blockedArea`), built over a few frames
/// when the drag starts and at once as it moves on, and taken away when the drag ends. An area that is not given
/// is not shown; without a map nothing is.
class DragAreaHighlight : public Engine::Component {
    DESCRIBED(DragAreaHighlight, Engine::Component)

public:
    /// Sorts the nodes around the object's place into free and blocked ones and shows both.
    void Show(IMapObject* object, bool soft);
    void Hide();
    bool Shown() const { return shown; }

    Engine::Ref<MapTiledArea> freeArea;
    Engine::Ref<MapTiledArea> blockedArea;
    int radius = 3;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDragCellProgress(IMapObject* object, const std::vector<Node*>& nodes, bool allowed);
    void OnDragFinalize(IMapObject* object);

    std::vector<Node*> freeNodes;
    std::vector<Node*> blockedNodes;
    bool shown = false;
};

}  // namespace Dravik
