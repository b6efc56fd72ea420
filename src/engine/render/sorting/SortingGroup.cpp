/*
 * Finds the sorting group that applies to a node by walking up its parents, and builds the key
 * that group sorts by. OnEnable and OnDisable keep one count shared by all groups, so they must
 * run in pairs for EnabledCount to hold.
 */
#include "engine/render/sorting/SortingGroup.h"

#include "base/Describe.h"
#include "engine/render/sorting/SortingLayers.h"

namespace Engine {

namespace {
int enabledGroups = 0;
}

DESCRIBE(SortingGroup)

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer);
    type.Field("sortingOrder", &SortingGroup::sortingOrder);
}

int SortingGroup::EnabledCount() { return enabledGroups; }

SortKey SortingGroup::Key(const SortingLayers& layers) const {
    return {layers.Find(sortingLayer.Name()).value_or(layers.Default()), sortingOrder, GetNode().WorldPosition()};
}

SortingGroup* SortingGroup::Around(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        for (const auto& component : at->Components())
            if (auto* group = dynamic_cast<SortingGroup*>(component.get()); group && group->IsActiveAndEnabled())
                return group;
    return nullptr;
}

// Starts at the parent, because Around looks at the given node first and would return this group
// itself.
SortingGroup* SortingGroup::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? Around(*parent) : nullptr;
}

void SortingGroup::OnEnable() { ++enabledGroups; }
void SortingGroup::OnDisable() { --enabledGroups; }

}  // namespace Engine
