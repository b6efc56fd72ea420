// The map-object component's save: what differs from the entity's scene default.
#include <cmath>

#include "core/json/JSONHelper.h"
#include "entities/EntityBase.h"
#include "entities/EntityDefaults.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"
#include "town/map/Map.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"

namespace Dravik {

namespace {
// Compares squared lengths, which saves a square root: the limit 1e-10 stands for a distance of
// 0.00001. A shift of 0.001 squares to 1e-6 and counts, while float noise of 0.000001 gives 1e-12
// and does not.
bool Changed(Engine::Vec3 a, Engine::Vec3 b) {
    const Engine::Vec3 d = a - b;
    return glm::dot(d, d) >= 1e-10f;
}

// Wraps an angle into 0 up to, but not including, 360. fmod keeps the sign, so -90 stays -90 and
// becomes 270. A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added, which
// the last line turns into 0.
float Degrees360(float angle) {
    float result = std::fmod(angle, 360.0f);
    if (result < 0) result += 360;
    return result >= 360 ? 0 : result;
}

// The entity's own record wins; the lookup by packed ID serves only default entities without one.
// Null means there is nothing to compare with, and Serialize then writes the position
// unconditionally.
const EntityDefaultCache* DefaultOf(const EntityBase* entity) {
    if (!entity) return nullptr;
    if (const EntityDefaultCache* record = entity->Defaults()) return record;
    return entity->IsDefault() ? PlayerEntities::GetOwnDefaults(entity->PackedID()) : nullptr;
}
}  // namespace

std::optional<Engine::JsonObject> ComponentMapObjectData::Serialize() const {
    Engine::JsonObject record;
    if (CustomMapSize) {
        record.Set("x", CustomMapSize->x);
        record.Set("y", CustomMapSize->y);
        record.Set("z", CustomMapSize->z);
    }
    const EntityDefaultCache* defaults = DefaultOf(Entity());
    Engine::Vec3 position = ViewPosition();
    const Dravik::MapObject* linkedObject = mapObject();
    // While this very object is being dragged, the place it was lifted from is what counts.
    if (linkedObject && Map::DraggedObject() == static_cast<const IMapObject*>(linkedObject)) {
        // Only x and z are replaced, since the height is not saved: Deserialize keeps the y the
        // view already has.
        position.x = Map::DraggedObjectPositionOrigin().x;
        position.z = Map::DraggedObjectPositionOrigin().z;
    }
    if (!defaults || Changed(ViewPosition(), defaults->Position)) {
        record.Set("px", position.x);
        record.Set("pz", position.z);
    }
    const Engine::Vec3 rotation = ViewRotation();
    if (!defaults || Changed(rotation, defaults->Rotation)) {
        const Engine::Vec3 defaultRotation = defaults ? defaults->Rotation : Engine::Vec3(0);
        const char* keys[] = {"rx", "ry", "rz"};
        for (int axis = 0; axis < 3; ++axis) {
            // Both sides are wrapped before the test, so 360 against a default of 0 writes
            // nothing. With a default of 90, an angle turned back to 0 is written as 0.
            const float angle = Degrees360(rotation[axis]);
            // A 0 is written too when the default is not 0: the default would otherwise come back on reading.
            if (angle != 0 || Degrees360(defaultRotation[axis]) != 0) record.Set(keys[axis], angle);
        }
    }
    if (isFlipped != isFlippedDefault) record.Set("f", isFlipped);
    if (record.Empty()) return std::nullopt;
    return record;
}

void ComponentMapObjectData::Deserialize(const Engine::JsonObject& record) {
    // The presence of "x" alone decides whether a custom size is read; a missing "y" or "z" then
    // becomes 0. Without "x" the present CustomMapSize stays.
    if (record.Find("x"))
        CustomMapSize = Engine::Vec3(JSONHelper::Get<float>(record, "x", 0), JSONHelper::Get<float>(record, "y", 0),
                                     JSONHelper::Get<float>(record, "z", 0));
    isFlipped = JSONHelper::Get<bool>(record, "f", isFlippedDefault);
    IsFlippedUpdate(false);
    // Serialize leaves out what equals the default, so the view's present values stand in for
    // missing keys, here and for the rotation below.
    const Engine::Vec3 current = ViewPosition();
    float px = JSONHelper::Get<float>(record, "px", current.x);
    float pz = JSONHelper::Get<float>(record, "pz", current.z);
    const EntityBase* entity = Entity();
    const PlayerEntities* registry = entity ? entity->Controller() : nullptr;
    const Player* owner = registry ? registry->Player.Get() : nullptr;
    // Here the entity's "x" and "z" are a position and override "px" and "pz"; in the component's
    // own record, "x" and "z" are the map size.
    if (owner && owner->IsVersionChanged()) {
        // Saves from before the map component kept the position at the top of the entity's record.
        px = JSONHelper::Get<float>(entity->JSONData(), "x", px);
        pz = JSONHelper::Get<float>(entity->JSONData(), "z", pz);
    }
    ViewPosition({px, current.y, pz});
    const Engine::Vec3 rotation = ViewRotation();
    ViewRotation({JSONHelper::Get<float>(record, "rx", rotation.x), JSONHelper::Get<float>(record, "ry", rotation.y),
                  JSONHelper::Get<float>(record, "rz", rotation.z)});
}

}  // namespace Dravik
