/*
 * Registers the map-object kind and its settings with the type system, picks a category's node
 * checkers and reads footprints from entity definitions. The settings build their checker list on
 * first request from the owning kind and keep it until the mask changes or ResetCheckers is
 * called. The size and bounds helpers go from entity to definition to map-object data, and return
 * no value when a link is missing.
 */
#include "town/objects/ComponentMapObject.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/components/UpdateEvent.h"
#include "town/objects/MapObject.h"
#include "town/objects/NodeCheckers.h"

namespace Dravik {

DESCRIBE(ComponentMapObject)
DESCRIBE(ComponentMapObjectSettings)

namespace {
// Every entity with a place on the map is drawn by a view that carries a MapObject.
[[maybe_unused]] const bool kRequiresMapObject =
    (RequireComponent::Declare(ComponentMapObject::StaticType(), {&MapObject::StaticType()}), true);
}  // namespace

void ComponentMapObject::Describe(Engine::Type<ComponentMapObject>& type) {
    type.Field("NodeCheckers", &ComponentMapObject::NodeCheckers);
}

void ComponentMapObjectSettings::Describe(Engine::Type<ComponentMapObjectSettings>& type) {
    type.Field("IsDynamic", &ComponentMapObjectSettings::IsDynamic);
    type.Field("UseSafety", &ComponentMapObjectSettings::UseSafety);
    type.Field("Draggable", &ComponentMapObjectSettings::Draggable);
    type.Field("RaiseWhenDrag", &ComponentMapObjectSettings::RaiseWhenDrag);
    type.Field("UnclickableByNode", &ComponentMapObjectSettings::UnclickableByNode);
    type.Field("FocusOnTap", &ComponentMapObjectSettings::FocusOnTap);
    type.Field("nodeCheckerMask", &ComponentMapObjectSettings::nodeCheckerMask);
    type.Field("SpecifyEntrance", &ComponentMapObjectSettings::SpecifyEntrance);
    type.Field("Storeable", &ComponentMapObjectSettings::Storeable);
    type.Field("Sellable", &ComponentMapObjectSettings::Sellable);
}

void ComponentMapObjectSettings::NodeCheckerMask(int32_t mask) {
    if (mask == nodeCheckerMask) return;
    nodeCheckerMask = mask;
    // Ends the life of the list that GetNodeCheckers handed out earlier, so callers must not hold
    // that pointer across a mask change.
    nodeCheckers.reset();
}

const std::vector<INodeChecker*>* ComponentMapObjectSettings::GetNodeCheckers() {
    if (!nodeCheckers) {
        nodeCheckers.emplace();
        const ComponentMapObject* kind = Owner();
        if (kind) {
            for (size_t i = 0; i < kind->NodeCheckers.size(); ++i) {
                const bool selected =
                    nodeCheckerMask < 0 || (static_cast<uint32_t>(nodeCheckerMask) & (1u << (i % 32))) != 0;
                // Raw pointers into the kind's shared ones: after changing its NodeCheckers, call
                // ResetCheckers so the cache does not keep old entries.
                if (selected && kind->NodeCheckers[i]) nodeCheckers->push_back(kind->NodeCheckers[i].get());
            }
        }
    }
    return &*nodeCheckers;
}

std::optional<Engine::Vec3> ComponentMapObject::GetSize(const EntityData* definition) {
    const auto* data = definition ? definition->GetData<ComponentMapObjectData>() : nullptr;
    return data ? std::optional<Engine::Vec3>(data->Size) : std::nullopt;
}

std::optional<Engine::Vec3> ComponentMapObject::GetSize(const EntityBase* entity) {
    return entity ? GetSize(entity->EntityData()) : std::nullopt;
}

std::optional<Bounds> ComponentMapObject::GetBounds(const EntityData* definition, Engine::Vec3 position, bool flipped) {
    const std::optional<Engine::Vec3> size = GetSize(definition);
    if (!size) return std::nullopt;
    // A flip swaps x and z and keeps the height, so 3x1x2 becomes 2x1x3.
    return Bounds{position, flipped ? Engine::Vec3(size->z, size->y, size->x) : *size};
}

std::optional<Bounds> ComponentMapObject::GetBounds(const EntityBase* entity, bool flipped) {
    if (!entity) return std::nullopt;
    return GetBounds(entity->EntityData(), entity->Position(), flipped);
}

}  // namespace Dravik
