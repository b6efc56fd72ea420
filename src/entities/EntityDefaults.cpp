/*
 * Describes the records of entities placed in advance and hands out packed ids for new ones.
 */
#include "entities/EntityDefaults.h"

#include "base/Describe.h"
#include "entities/EntityDataCodec.h"
#include "entities/EntityID.h"

namespace Dravik {

DESCRIBE(EntityDefaultCache)
DESCRIBE(EntitiesData)

void EntityDefaultCache::Describe(Engine::Type<EntityDefaultCache>& type) {
    type.Field("ID", &EntityDefaultCache::ID);
    type.Field("Entity", &EntityDefaultCache::Entity);
    type.Field("SerializedInfo", &EntityDefaultCache::SerializedInfo);
    type.Field("Position", &EntityDefaultCache::Position);
    type.Field("Rotation", &EntityDefaultCache::Rotation);
    type.Field("IsFlipped", &EntityDefaultCache::IsFlipped);
    type.Field("Owns", &EntityDefaultCache::Owns);
    type.Field("Parent", &EntityDefaultCache::Parent);
}

void EntitiesData::Describe(Engine::Type<EntitiesData>& type) {
    type.Field("maxId", &EntitiesData::maxId);
    type.Field("isGlobal", &EntitiesData::isGlobal);
    type.Field("entities", &EntitiesData::entities);
}

// With maxId at 10, a scene record returns 21 (10 in the id bits plus the default bit) and a
// global record 32789, which adds bit 15. The counter then stands at 11.
uint16_t EntitiesData::GetNextID() { return EntityID::GetValue(maxId++, true, isGlobal); }

}  // namespace Dravik
