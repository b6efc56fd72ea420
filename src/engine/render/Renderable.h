#pragma once
// The base of everything a scene camera draws: sprites, interface canvases, particles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

namespace Engine {

class SceneCamera;
class SortingLayers;

/// A world-space axis-aligned box, for culling.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// What a renderable is handed when a camera gathers the frame: the camera's queue and the draw parameters that
/// place its items in the right sorting group. Valid only inside Submit.
struct RenderContext {
    RenderQueue& queue;
    const SceneCamera& camera;
    const SortingLayers& layers;
    /// The queue's id of the sorting group the renderable is in, or -1.
    int group = -1;

    DrawParams Params(const Material* material, const Texture* texture, const SortKey& key) const {
        return {material, texture, key, group, -1};
    }
};

/// Something drawn by the scene cameras. While it is enabled on an active node, every camera whose culling mask has
/// the node's layer and whose view its bounds touch calls Submit once a frame, and the renderable adds its items to
/// the camera's queue. It sorts by its sorting layer (an unknown name is logged once and sorts as "Default"), its
/// order and its depth along the camera's view axis; inside a SortingGroup it sorts among the group's members.
/// A Submit that throws is logged and skips only that renderable. Subclasses that override OnEnable or OnDisable
/// call the base's first.
class Renderable : public Component {
    DESCRIBED(Renderable, Component)

public:
    /// Every renderable that is enabled on an active node, in a steady order.
    static const std::vector<Renderable*>& Enabled();

    /// Adds this frame's items for one camera.
    virtual void Submit(RenderContext& context) = 0;
    /// The world box its items cover; false when it is never culled (screen-space drawing).
    virtual bool WorldBounds(Bounds& out) const;

    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string name);
    int32_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int32_t order) { sortingOrder = order; }
    /// Where its items sort: the resolved layer, its order, and its node's world position for depth.
    SortKey Key(const SortingLayers& layers) const;

    /// Takes a copy of the block's values as overrides of its material; an empty block removes them.
    void SetPropertyBlock(const PropertyBlock& block);
    /// Copies its overrides into `out` (nothing when it has none).
    void GetPropertyBlock(PropertyBlock& out) const;
    bool HasPropertyBlock() const { return hasProperties; }
    /// The overrides to draw with; null when it has none, so that it batches with its neighbours.
    const PropertyBlock* Properties() const { return hasProperties ? &properties : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
    mutable const SortingLayers* resolvedFrom = nullptr;
    mutable uint32_t resolvedVersion = 0;
    mutable int resolvedLayer = 0;
    size_t enabledIndex = SIZE_MAX;
    PropertyBlock properties;
    bool hasProperties = false;
};

}  // namespace Engine
