/*
 * Keeps an entity's footprint, colliders, mirroring and scale animations in step with its linked
 * data, and passes placement and drags on to the map. OnCreate picks the node to scale and its
 * base scale, on which the animations and flips build. The first Init measures the footprint and
 * sets up the colliders; later ones only restore the scale and put the object on the map again.
 * Data must therefore be linked before the first Init, which takes the view and the destroy hook
 * from it just once.
 */
#include "town/objects/MapObject.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "core_ext/geometry/ExVectors.h"
#include "engine/physics/Colliders.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "entities/EntityBase.h"
#include "entities/views/EntityView.h"
#include "town/map/LayersManager.h"
#include "town/map/Map.h"
#include "town/objects/ComponentMapObject.h"
#include "visuals/transform/Billboard.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(MapObject)

void MapObject::Describe(Engine::Type<MapObject>& type) {
    type.Field("ScalingRoot", &MapObject::scalingRoot);
    type.Field("Draggable", &MapObject::draggable);
}

void MapObject::Data(ComponentMapObjectData* value) { data = value; }

Engine::Vec3 MapObject::GetSize(bool applyFlip) const { return data ? data->GetSize(applyFlip) : Engine::Vec3(0); }
bool MapObject::UnclickableByNode() const { return data && data->UnclickableByNode; }
bool MapObject::IsDynamic() const { return data && data->IsDynamic; }
bool MapObject::UseSafety() const { return data && data->UseSafety; }
bool MapObject::Storeable() const { return data && data->Storeable; }

const std::vector<INodeChecker*>* MapObject::GetNodeCheckers() {
    ComponentMapObjectSettings* settings = data ? data->Settings() : nullptr;
    return settings ? settings->GetNodeCheckers() : nullptr;
}

// A scaling root set in the scene is kept. Otherwise the first enabled Billboard found supplies
// it, and failing that the object's own node serves with a base scale of 1. Is2DRoot records
// whether the root is a flat drawing, which decides if the object can be flipped and how it
// animates.
void MapObject::OnCreate() {
    GetNode().SetLayer(LayersManager::clickableLayer());
    if (!scalingRoot) {
        Billboard* billboard = nullptr;
        std::vector<Billboard*> found;
        GetNode().GetComponentsInChildren<Billboard>(found, false);
        for (Billboard* candidate : found)
            if (candidate->Enabled()) {
                billboard = candidate;
                break;
            }
        if (!billboard) {
            Is2DRoot = false;
            scalingRoot = &GetNode();
            baseScale = Engine::Vec3(1);
            return;
        }
        Is2DRoot = true;
        scalingRoot = &billboard->GetNode();
    } else {
        Is2DRoot = scalingRoot->GetComponent<Billboard>() != nullptr;
    }
    // The base is kept without signs, so a root at (-2, 1, 1) gives (2, 1, 1). Mirroring is put
    // back separately by ResetScale and SetFlipped.
    baseScale = glm::abs(scalingRoot->LocalScale());
}

void MapObject::Init() {
    if (!isInitialized) {
        view = data ? data->View() : nullptr;
        isInitialized = true;
        if (EntityBase* entity = data ? data->Entity() : nullptr)
            entity->OnThisEntityDestroy.Add(this, &MapObject::OnBeforeDestroy);
        mapSize = ExVectors::CeilXZ(data ? data->GetSize(true) : Engine::Vec3(0));
        const float spread = 0.5f * mapSize.x + 0.5f * mapSize.z;
        // Larger objects move less: a 4 by 4 footprint has a spread of 4 and gets 3 / 4 = 0.75,
        // while 2 by 2 would give 1.5 and is capped at 1. An empty footprint also gets 1, which
        // avoids dividing by zero.
        animationKoef = spread > 0 ? std::min(1.0f, 3 / spread) : 1.0f;
        InitColliders();
    } else {
        ResetScale();
        ApplyToMap();
    }
    PlayAppearance();
}

void MapObject::ResetScale() {
    if (!scalingRoot) return;
    // A mirrored drawing stays mirrored.
    const Engine::Vec3 signs = ExVectors::Sign(scalingRoot->LocalScale());
    scalingRoot->SetLocalScale(baseScale * signs);
}

// When not clickable, the boxes are only switched off. Gathering them, and the map placement that
// comes with it, waits until SetCollider runs.
void MapObject::InitColliders() {
    if (_isClickable) {
        SetCollider();
        return;
    }
    std::vector<Engine::BoxCollider*> boxes;
    GetNode().GetComponents(boxes);
    for (Engine::BoxCollider* box : boxes) box->SetEnabled(false);
}

void MapObject::SizeCollider() {
    if (!collider) return;
    const Engine::Vec3 size = Size();
    if (Is2DRoot && scalingRoot.Get() == &GetNode() && size.x != 0) {
        // A flat drawing turned to the camera: its box must cover the footprint's diagonal.
        const float r = std::sqrt(size.x * size.x + size.z * size.z) / size.x;
        collider->center = {0, size.y / 2, 0};
        collider->size = size * r;
    } else {
        // The box reaches ColliderSinkHeight below the ground while its top stays at size.y: a
        // height of 2 gives a box of 2.2 centred at 0.9, from -0.2 to 2. BoundingBoxCeiledFor uses
        // the same numbers, so change both together.
        collider->center = {0, (size.y - ColliderSinkHeight) / 2, 0};
        collider->size = {size.x, size.y + ColliderSinkHeight, size.z};
    }
}

// Only a dynamic object with a real size gets a box made to measure; others use the boxes already
// on the node. The list is rebuilt on each call, so repeated calls add no duplicates, and OnInit
// is raised last, when the boxes are ready and the map has been told.
void MapObject::SetCollider() {
    const Engine::Vec3 size = Size();
    if (IsDynamic() && glm::dot(size, size) >= 1e-10f) {
        if (!collider) collider = GetNode().AddComponent<Engine::BoxCollider>();
        SizeCollider();
    }
    colliders.clear();
    std::vector<Engine::BoxCollider*> boxes;
    GetNode().GetComponents(boxes);
    for (Engine::BoxCollider* box : boxes) {
        box->SetEnabled(_isClickable);
        colliders.emplace_back(box);
    }
    collidersGathered = true;
    ApplyToMap();
    OnInit.Raise(this);
}

void MapObject::ResetCollider() {
    SizeCollider();
    ApplyToMap();
}

// The flag matters because SetCollider also puts the object on the map and raises OnInit.
void MapObject::RequestColliders() {
    if (!collidersGathered) SetCollider();
}

// May still return null, since SetCollider creates this box only for dynamic objects with a size.
Engine::BoxCollider* MapObject::Collider() {
    if (!collider) SetCollider();
    return collider.Get();
}

Bounds MapObject::BoundingBoxCeiledFor(Engine::Vec3 position, Engine::Vec3 size) {
    return {position + Engine::Vec3(0, (size.y - ColliderSinkHeight) / 2, 0),
            size + Engine::Vec3(0, ColliderSinkHeight, 0)};
}

// Before Init only the flag is stored, without an event, and InitColliders reads it later. After
// Init, boxes not yet gathered are gathered now, which also places the object on the map.
void MapObject::IsClickable(bool value) {
    if (value == _isClickable) return;
    _isClickable = value;
    if (collidersGathered) {
        for (const auto& box : colliders)
            if (box) box->SetEnabled(value);
    } else if (isInitialized) {
        SetCollider();
    } else {
        return;
    }
    OnIsClickableChanged.Raise(this, value);
}

void MapObject::SetFlipped(bool flag, bool applyToMap, bool snapToGrid) {
    if (flag == isFlipped) return;
    // Set before the data is told, so a nested call with the same flag returns at the check above.
    isFlipped = flag;
    if (data) data->SetFlipped(flag, applyToMap);
    if (Is2DRoot && scalingRoot) {
        const float x = std::abs(baseScale.x);
        scalingRoot->SetLocalScale({flag ? -x : x, baseScale.y, baseScale.z});
    }
    // Must follow the data's own flip, because the size is asked for with the flip applied.
    if (data) mapSize = ExVectors::CeilXZ(data->GetSize(true));
    if (snapToGrid) Map::SnapToNavGrid(this);
    // Without applyToMap the flip stays silent: no placement and no OnFlipChanged.
    if (!applyToMap) return;
    // In drag mode the object goes back to StartDrag instead of being put on the grid.
    if (Map::CurrentMode() == Map::MapControlMode::Drag) {
        if (Map* map = Map::Instance()) map->StartDrag(this);
    } else if (isInitialized) {
        ApplyToMap();
    }
    OnFlipChanged.Raise(this, flag);
}

void MapObject::ApplyToMap() {
    if (Map* map = Map::Instance()) map->ObjectPut(this, 0);
}

void MapObject::RemoveFromMap() {
    if (Map* map = Map::Instance()) map->ObjectRemove(this);
}

void MapObject::OnTap() {
    if (data) data->OnObjectSelect();
}

void MapObject::OnTapCharged() {
    if (Map* map = Map::Instance()) map->StartDrag(this);
}

void MapObject::StartDrag(std::function<void()> onConfirm, std::function<void()> onCancel) {
    if (Map* map = Map::Instance()) map->StartDrag(this, std::move(onConfirm), std::move(onCancel));
}

// Softens a factor towards 1 by animationKoef: 1.1 at 0.75 becomes 1.075, and 0.8 becomes 0.85.
Engine::Vec3 MapObject::AnimKoef(Engine::Vec3 factor) const {
    return Engine::Vec3(1) + (factor - 1.0f) * animationKoef;
}

// A flat drawing grows from a factor of 0.2, which is not softened for large objects; anything
// else plays the same frames as Pump.
void MapObject::PlayAppearance() {
    if (!scalingRoot) return;
    if (Is2DRoot)
        TweenScaleMulti::Begin(
            *scalingRoot, 0.3f, baseScale,
            {{0.2f, 0.2f, 1}, AnimKoef({1.1f, 0.8f, 1}), AnimKoef({0.95f, 1.1f, 1}), Engine::Vec3(1)});
    else
        TweenScaleMulti::Begin(
            *scalingRoot, 0.3f, Engine::Vec3(1),
            {Engine::Vec3(1), AnimKoef({1.1f, 0.8f, 1.1f}), AnimKoef({0.95f, 1.1f, 0.95f}), Engine::Vec3(1)});
}

void MapObject::Pump() {
    if (!scalingRoot) return;
    if (Is2DRoot)
        TweenScaleMulti::Begin(
            *scalingRoot, 0.3f, baseScale,
            {Engine::Vec3(1), AnimKoef({1.1f, 0.8f, 1}), AnimKoef({0.95f, 1.1f, 1}), Engine::Vec3(1)});
    else
        TweenScaleMulti::Begin(
            *scalingRoot, 0.3f, Engine::Vec3(1),
            {Engine::Vec3(1), AnimKoef({1.1f, 0.8f, 1.1f}), AnimKoef({0.95f, 1.1f, 0.95f}), Engine::Vec3(1)});
}

namespace {
// Starts and ends at 1 so that the loop repeats without a jump. These factors bypass AnimKoef and
// are the same for every footprint.
const std::vector<Engine::Vec3> kBounce{Engine::Vec3(1), {1.05f, 0.95f, 1.05f}, {0.95f, 1.05f, 0.95f}, Engine::Vec3(1)};
}

void MapObject::StartBounce() {
    if (scalingRoot) TweenScaleLoop::Begin(*scalingRoot, 2, Is2DRoot ? baseScale : Engine::Vec3(1), kBounce);
}
void MapObject::StopBounce() {
    if (scalingRoot) TweenScaleLoop::Stop(*scalingRoot);
}
// Uses this object's baseScale whatever the target is. That is zero until OnCreate has run, so
// don't call it earlier.
void MapObject::StartBounce(Engine::Node& target) { TweenScaleLoop::Begin(target, 2, baseScale, kBounce); }
void MapObject::StopBounce(Engine::Node& target) { TweenScaleLoop::Stop(target); }

}  // namespace Dravik
