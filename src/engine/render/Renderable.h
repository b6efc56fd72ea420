#pragma once
// The base of everything a scene camera draws: sprites, interface canvases, particles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/cameras/Frustum.h"
#include "engine/render/sorting/SortingLayerName.h"
#include "engine/scene/Component.h"

namespace Engine {

class SceneCamera;
class SortingLayers;

/// What a renderable is handed when a camera gathers the frame: the camera's queue and the draw parameters that
/// place its items in the right sorting group. Valid only inside Submit.
struct RenderContext {
    RenderQueue& queue;
    const SceneCamera& camera;
    const SortingLayers& layers;
    /// What the camera sees, for culling.
    const Frustum& view;
    /// The queue's id of the sorting group the renderable is in, or -1.
    int group = -1;
    /// Screen pixels to one world unit under a flat (orthographic) camera; 0 under one with perspective.
    float pixelsPerUnit = 0;

    DrawParams Params(const Material* material, const Texture* texture, const SortKey& key) const {
        return {material, texture, key, group, -1};
    }
};

/// Something drawn by the scene cameras. While it is enabled on an active node, every camera whose culling mask has
/// the node's layer gathers it once a frame, and when its bounds touch the view it adds its items to the camera's
/// queue. It sorts by its sorting layer (content may name only layers of SortingLayers::Main; a name set from code
/// that the list lacks is logged once and sorts as "Default"), its order and its depth along the camera's view axis;
/// inside a SortingGroup it sorts among the group's members. A gathering that throws is logged and skips only that
/// renderable. Subclasses that override OnEnable or OnDisable call the base's first.
class Renderable : public Component {
    DESCRIBED(Renderable, Component)

public:
    /// Every renderable that is enabled on an active node, in a steady order.
    static const std::vector<Renderable*>& Enabled();

    /// Adds this frame's items for one camera.
    virtual void Submit(RenderContext& context) = 0;
    /// Culls and submits for one camera; false when the view leaves it out. The scene renderer calls this, once per
    /// camera and frame: by default it tests WorldBounds, then calls Submit; a renderer drawn by the thousand does
    /// both in one pass.
    virtual bool Gather(RenderContext& context);
    /// The world box its items cover; false when it is never culled (screen-space drawing).
    virtual bool WorldBounds(Bounds& out) const;

    const std::string& SortingLayer() const { return sortingLayer.Name(); }
    void SetSortingLayer(std::string name);
    int32_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int32_t order) { sortingOrder = order; }
    /// Where its items sort: the resolved layer, its order, and its node's world position for depth.
    SortKey Key(const SortingLayers& layers) const { return Key(layers, GetNode().WorldPosition()); }
    /// The same, measured at `position` (the node's world position, when the caller has it at hand).
    SortKey Key(const SortingLayers& layers, const Vec3& position) const {
        return {LayerIn(layers), sortingOrder, position};
    }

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
    // What gathering reads comes first, next to the subclass's own drawing state; the name is read only to resolve.
    int32_t sortingOrder = 0;
    // The index of its sorting layer in `layers`, looked up again only when the list changes.
    int LayerIn(const SortingLayers& layers) const;

    mutable int resolvedLayer = 0;
    mutable uint32_t resolvedVersion = 0;
    mutable const SortingLayers* resolvedFrom = nullptr;
    size_t enabledIndex = SIZE_MAX;
    SortingLayerName sortingLayer;
    PropertyBlock properties;
    bool hasProperties = false;
};

}  // namespace Engine
