/*
 * Decides, for one node at a time, whether a map object may stand on it. The checks keep no state
 * between calls and read only the node, the object on it or the safety zones. The tag and category
 * checks both turn a number into a bit by shifting 1 left by it, modulo 32.
 */
#include "town/objects/NodeCheckers.h"

#include <algorithm>

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "town/map/Node.h"
#include "town/map/SafetyZones.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"

namespace Dravik {

DESCRIBE(NodeCheckerBase)
DESCRIBE(NodeCheckerFree)
DESCRIBE(NodeCheckerTag)
DESCRIBE(NodeCheckerSafety)
DESCRIBE(NodeCheckerCategory)

void NodeCheckerBase::Describe(Engine::Type<NodeCheckerBase>&) {}
void NodeCheckerFree::Describe(Engine::Type<NodeCheckerFree>&) {}
void NodeCheckerTag::Describe(Engine::Type<NodeCheckerTag>& type) { type.Field("TagMask", &NodeCheckerTag::TagMask); }
void NodeCheckerSafety::Describe(Engine::Type<NodeCheckerSafety>&) {}
void NodeCheckerCategory::Describe(Engine::Type<NodeCheckerCategory>& type) {
    type.Field("AllowedCategories", &NodeCheckerCategory::AllowedCategories);
    type.Field("AllowNoObject", &NodeCheckerCategory::AllowNoObject);
}

bool NodeCheckerFree::IsAvailable(IMapObject* mapObject, Node* node) const { return node && node->IsFree(mapObject); }

bool NodeCheckerTag::IsAvailable(IMapObject* /*mapObject*/, Node* node) const {
    if (!node) return false;
    // The modulo keeps the shift within 32 bits. Tag 3 tests bit 8, and the default mask of -1 has
    // every bit set.
    const uint32_t tag = static_cast<uint32_t>(node->Tags) % 32u;
    return (static_cast<uint32_t>(TagMask) & (1u << tag)) != 0;
}

bool NodeCheckerSafety::IsAvailable(IMapObject* mapObject, Node* node) const {
    const SafetyZones::ObjectSet* owners = SafetyZones::GetSafetyObjects(node);
    // No set for the node means no ring claims it, so it is open.
    return !owners || owners->contains(mapObject);
}

bool NodeCheckerCategory::IsAvailable(IMapObject* /*mapObject*/, Node* node) const {
    const auto* owner = node ? dynamic_cast<const MapObject*>(node->GetObject()) : nullptr;
    const EntityBase* entity = owner && owner->Data() ? owner->Data()->Entity() : nullptr;
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    if (!definition) return AllowNoObject;
    // Category 5 gives the flag 32, which must equal a list entry as a whole.
    const int32_t flag = static_cast<int32_t>(1u << (static_cast<uint32_t>(definition->Category()) % 32u));
    return std::find(AllowedCategories.begin(), AllowedCategories.end(), flag) != AllowedCategories.end();
}

}  // namespace Dravik
