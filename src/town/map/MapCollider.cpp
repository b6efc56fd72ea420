/*
 * Puts an object with a size on the town map, keeps its physics collider and layer in step with
 * that size, and plays a wobble when it is tapped. If a map exists at start, WaitForMap holds back
 * until the grid is ready and then calls OnEnable again to place the object. From then on,
 * enabling puts it on the grid and disabling removes it.
 */
#include "town/map/MapCollider.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/physics/Colliders.h"
#include "town/map/LayersManager.h"
#include "town/map/Map.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(MapCollider)

void MapCollider::Describe(Engine::Type<MapCollider>& type) {
    type.Field("isDynamic", &MapCollider::isDynamic);
    type.Field("is2D", &MapCollider::is2D);
    type.Field("isFlipped", &MapCollider::isFlipped);
    type.Field("size", &MapCollider::size);
    type.Field("scaleRoot", &MapCollider::scaleRoot);
}

void MapCollider::IsFlipped(bool value) {
    if (!IsFlipable()) return;
    isFlipped = value;
    // Taking the absolute scale first makes the result depend on value alone, so setting the same
    // flip twice does not turn it back.
    const Engine::Vec3 scale = glm::abs(scaleRoot->LocalScale());
    scaleRoot->SetLocalScale({value ? -scale.x : scale.x, scale.y, scale.z});
}

// The field holds the unflipped size, and callers see x and z swapped while flipped: a stored (2,
// 1, 3) reads as (3, 1, 2).
Engine::Vec3 MapCollider::Size() const { return isFlipped ? Engine::Vec3(size.z, size.y, size.x) : size; }

void MapCollider::Size(Engine::Vec3 value) {
    const Engine::Vec3 stored = isFlipped ? Engine::Vec3(value.z, value.y, value.x) : value;
    const Engine::Vec3 difference = value - size;
    if (glm::dot(difference, difference) < 1e-10f) return;
    size = stored;
    ResizeCollider();
}

void MapCollider::IsDynamic(bool value) {
    isDynamic = value;
    if (value) {
        GetNode().SetLayer(LayersManager::clickableLayer());
        // An existing collider of whatever shape is kept; a box is added only when there is none.
        if (!GetComponent<Engine::Collider>()) GetNode().AddComponent<Engine::BoxCollider>();
        ResizeCollider();
    } else {
        GetNode().SetLayer(0);
        if (auto* collider = GetComponent<Engine::Collider>()) collider->Destroy();
    }
}

void MapCollider::ResizeCollider() {
    Engine::Collider* collider = GetComponent<Engine::Collider>();
    if (!collider || !collider->IsAlive()) return;
    // Raising the centre by half the height puts the bottom of a box at the node's origin: a
    // height of 4 gives a centre at y = 2.
    const Engine::Vec3 centre{0, size.y / 2, 0};
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(collider)) {
        box->size = size;
        box->center = centre;
    } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(collider)) {
        capsule->height = size.y;
        capsule->radius = std::sqrt(size.x * size.x + size.z * size.z);
        capsule->center = centre;
    } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider)) {
        sphere->radius = glm::length(size);
        sphere->center = centre;
    }
}

void MapCollider::OnStart() {
    if (!Map::Instance()) {
        // With no map to resolve taps through its grid, the object gets a collider and the
        // clickable layer.
        IsDynamic(true);
        return;
    }
    StartRoutine(WaitForMap());
}

Engine::Routine MapCollider::WaitForMap() {
    while (!Map::IsInitialized()) co_await Engine::NextFrame();
    isInitialized = true;
    // The earlier OnEnable found isInitialized false and placed nothing, so it is repeated once
    // the flag is set.
    OnEnable();
}

void MapCollider::OnEnable() {
    GetNode().SetLayer(isDynamic ? LayersManager::clickableLayer() : 0);
    if (isInitialized)
        if (Map* map = Map::Instance()) map->ObjectPut(this, 0);
}

void MapCollider::OnDisable() {
    if (isInitialized)
        if (Map* map = Map::Instance()) map->ObjectRemove(this);
    GetNode().SetLayer(0);
}

void MapCollider::OnTap() {
    PlayReflexion();
    OnClick.Raise();
}

// The strength k is 6 / (x + z), capped at 1. A 2 by 2 object gets the full wobble, while a 6 by 6
// one gets k = 0.5, which softens the y squash from 0.8 to 0.9. The floor of 1e-3 avoids dividing
// by zero for an empty size.
void MapCollider::PlayReflexion() {
    if (!scaleRoot) return;
    // Large colliders wobble less.
    const float k = std::min(6 / std::max(size.x + size.z, 1e-3f), 1.0f);
    const Engine::Vec3 base = is2D ? glm::abs(scaleRoot->LocalScale()) : Engine::Vec3(1);
    // A 2D object keeps its depth scale, as both z factors are 1.
    const float z1 = is2D ? 1 : 1.1f, z2 = is2D ? 1 : 0.95f;
    const Engine::Vec3 one(1);
    // The factors begin and end at one, so the wobble closes on the scale it is based on.
    TweenScaleMulti::Begin(
        *scaleRoot, 0.3f, base,
        {one, glm::mix(one, Engine::Vec3(1.1f, 0.8f, z1), k), glm::mix(one, Engine::Vec3(0.95f, 1.1f, z2), k), one});
}

}  // namespace Dravik
