/*
 * Keeps the list of enabled renderables that scene cameras walk, and supplies the default culling,
 * sorting layer lookup and material overrides. Each object's enabledIndex mirrors its slot in that
 * shared list, with SIZE_MAX meaning it is not listed. Gather culls before it submits, while Key
 * reaches LayerIn for the cached layer index.
 */
#include "engine/render/Renderable.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/sorting/SortingLayers.h"

namespace Engine {

namespace {
std::vector<Renderable*> enabledRenderables;
}

DESCRIBE(Renderable)

void Renderable::Describe(Type<Renderable>& type) {
    type.Field("sortingLayer", &Renderable::sortingLayer);
    type.Field("sortingOrder", &Renderable::sortingOrder);
}

const std::vector<Renderable*>& Renderable::Enabled() { return enabledRenderables; }

bool Renderable::WorldBounds(Bounds&) const { return false; }

bool Renderable::Gather(RenderContext& context) {
    Bounds bounds;
    if (WorldBounds(bounds) && !context.view.Touches(bounds)) return false;
    Submit(context);
    return true;
}

void Renderable::SetSortingLayer(std::string name) {
    sortingLayer = SortingLayerName(std::move(name));
    // Forces the next LayerIn to look the new name up, even if the list and its version are
    // unchanged.
    resolvedFrom = nullptr;
}

int Renderable::LayerIn(const SortingLayers& layers) const {
    if (resolvedFrom != &layers || resolvedVersion != layers.Version()) {
        // Recorded before the lookup, so a missing name is not searched for and logged again on
        // every call.
        resolvedFrom = &layers;
        resolvedVersion = layers.Version();
        if (const auto index = layers.Find(sortingLayer.Name())) {
            resolvedLayer = *index;
        } else {
            resolvedLayer = layers.Default();
            Log::Error("{}: sortingLayer: no sorting layer \"{}\"", GetNode().Path(), sortingLayer.Name());
        }
    }
    return resolvedLayer;
}

void Renderable::OnEnable() {
    if (enabledIndex != SIZE_MAX) return;
    enabledIndex = enabledRenderables.size();
    enabledRenderables.push_back(this);
}

void Renderable::OnDisable() {
    if (enabledIndex == SIZE_MAX) return;
    // Swapping the last one in keeps disabling cheap with many thousands enabled.
    Renderable* last = enabledRenderables.back();
    enabledRenderables[enabledIndex] = last;
    // Disabling A in [A, B, C] leaves [C, B] with C at 0. When this is itself the last, its own
    // index is rewritten here, so SIZE_MAX must be set afterwards.
    last->enabledIndex = enabledIndex;
    enabledRenderables.pop_back();
    enabledIndex = SIZE_MAX;
}

void Renderable::SetPropertyBlock(const PropertyBlock& block) {
    properties = block;
    hasProperties = !block.IsEmpty();
}

void Renderable::GetPropertyBlock(PropertyBlock& out) const { out = hasProperties ? properties : PropertyBlock(); }

}  // namespace Engine
