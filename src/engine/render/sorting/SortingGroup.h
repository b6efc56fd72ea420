#pragma once
#include <cstdint>
#include <string>

#include "engine/render/RenderQueue.h"
#include "engine/render/sorting/SortingLayerName.h"
#include "engine/scene/Component.h"

namespace Engine {

class SortingLayers;

/// Makes every renderable on its node and below sort as one item at the group's layer, order and position, so that a
/// building's roof and walls never interleave with a neighbour's; inside, they sort among themselves. Groups nest.
/// Content names only layers of SortingLayers::Main; an unknown name set from code sorts as "Default".
class SortingGroup : public Component {
    DESCRIBED(SortingGroup, Component)

public:
    /// How many groups are enabled: gathering looks groups up only when there are any.
    static int EnabledCount();

    const std::string& SortingLayer() const { return sortingLayer.Name(); }
    void SetSortingLayer(std::string name) { sortingLayer = SortingLayerName(std::move(name)); }
    int32_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int32_t order) { sortingOrder = order; }
    SortKey Key(const SortingLayers& layers) const;
    /// The nearest enabled group on `node` or above it, or null.
    static SortingGroup* Around(const Node& node);
    /// The nearest enabled group above this one, or null.
    SortingGroup* Outer() const;

    /// The queue's group id for one gathering pass, kept here so that gathering needs no map.
    int QueueGroup(uint64_t pass) const { return pass == queuePass ? queueGroup : -1; }
    void SetQueueGroup(uint64_t pass, int group) {
        queuePass = pass;
        queueGroup = group;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayerName sortingLayer;
    int32_t sortingOrder = 0;
    uint64_t queuePass = 0;
    int queueGroup = -1;
};

}  // namespace Engine
