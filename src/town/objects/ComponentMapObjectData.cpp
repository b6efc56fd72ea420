/*
 * Holds one entity's map state and pushes it to the linked MapObject. OnInit copies the category
 * settings, then OnViewEnable links a MapObject and applies the drag, clickable and flip state to
 * it. Later setters store the value first and forward it if a link exists, so state set without a
 * view is applied when one is enabled. A tap enters through OnObjectSelect, and positions are read
 * through ViewPosition, which prefers the entity over the linked object.
 */
#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityBase.h"
#include "entities/EntityDefaults.h"
#include "entities/PlayerEntities.h"
#include "entities/views/EntityView.h"
#include "player/Player.h"
#include "town/GameCamera.h"
#include "town/map/Map.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"

namespace Dravik {

DESCRIBE(ComponentMapObjectData)

void ComponentMapObjectData::Describe(Engine::Type<ComponentMapObjectData>& type) {
    // Just the designer's values are registered here; flags such as IsDynamic are copied from the
    // settings in OnInit.
    type.Field("Size", &ComponentMapObjectData::Size);
    type.Field("IsUsedTentHeight", &ComponentMapObjectData::IsUsedTentHeight);
    type.Field("tentHeight", &ComponentMapObjectData::tentHeight);
    type.Field("entrancePosition", &ComponentMapObjectData::entrancePosition);
    type.Field("preEntrancePosition", &ComponentMapObjectData::preEntrancePosition);
    type.Field("AllowOtherPlayerClicks", &ComponentMapObjectData::AllowOtherPlayerClicks);
}

namespace {
bool Differs(Engine::Vec3 a, Engine::Vec3 b) {
    const Engine::Vec3 d = a - b;
    // Compares the squared length, so the threshold is a distance of 0.00001: an offset of 0.001
    // (squared 1e-6) differs, one of 0.000001 (squared 1e-12) does not.
    return glm::dot(d, d) >= 1e-10f;
}
}  // namespace

// Also runs on a settings change, when it overwrites the flags below, including a drag permission
// set through IsDraggable.
void ComponentMapObjectData::OnInit() {
    isClickable = true;
    if (const ComponentMapObjectSettings* settings = Settings()) {
        IsDynamic = settings->IsDynamic;
        UseSafety = settings->UseSafety;
        Storeable = settings->Storeable;
        Sellable = settings->Sellable;
        isDraggable = settings->Draggable;
        RaiseWhenDrag = settings->RaiseWhenDrag;
        UnclickableByNode = settings->UnclickableByNode;
        FocusOnTap = settings->FocusOnTap;
    }
    // A default entity takes its flip from the original scene, and the same value is kept as the
    // default to compare with.
    if (const EntityBase* entity = Entity(); entity && entity->IsDefault())
        isFlippedDefault = isFlipped = PlayerEntities::GetOriginalFlipped(entity->PackedID());
}

void ComponentMapObjectData::OnViewEnable(EntityView& shown) {
    ComponentData::OnViewEnable(shown);
    // Looks for an existing MapObject before adding one, so enabling the view again does not stack
    // a second.
    Dravik::MapObject* found = shown.GetNode().GetComponentInChildren<Dravik::MapObject>(true);
    if (!found) found = shown.GetNode().AddComponent<Dravik::MapObject>();
    // Links both ways before Init, so the MapObject already has its data when it initialises. The
    // three updates need the link, as they do nothing without it.
    mapObject(found);
    found->Init();
    IsDraggableUpdate();
    IsClickableUpdate();
    IsFlippedUpdate(true);
}

void ComponentMapObjectData::OnSettingsChanged() {
    OnInit();
    // Without a view there is nothing to update yet; OnViewEnable will apply the new values later.
    if (EntityView* shown = View()) OnViewEnable(*shown);
}

// Sets both directions of the link. Passing null clears this side alone.
void ComponentMapObjectData::mapObject(Dravik::MapObject* value) {
    linked = value;
    if (value) value->Data(this);
}

Engine::Vec3 ComponentMapObjectData::GetSize(bool applyFlip) const {
    const Engine::Vec3 size = CustomMapSize ? *CustomMapSize : Size;
    // A custom size replaces the designer's one before the flip is applied, so a flipped 3x1x2 is
    // returned as 2x1x3.
    return applyFlip && isFlipped ? Engine::Vec3(size.z, size.y, size.x) : size;
}

void ComponentMapObjectData::MapSize(Engine::Vec3 value) {
    // The value is in unflipped axes, like Size. Setting the designer size again clears the custom
    // one, so no override lingers.
    if (Differs(value, Size))
        CustomMapSize = value;
    else
        CustomMapSize.reset();
}

bool ComponentMapObjectData::GotEntrance() const { return Settings() && Settings()->SpecifyEntrance; }

Engine::Vec3 ComponentMapObjectData::EntrancePosition(Engine::Vec3 position, Engine::Vec3 entrance, bool flipped) {
    // A flip swaps the offset's x and z: position (10, 0, 10) with entrance (1, 0, -2) gives (11,
    // 0, 8), or (8, 0, 11) when flipped.
    return position + (flipped ? Engine::Vec3(entrance.z, entrance.y, entrance.x) : entrance);
}

Engine::Vec3 ComponentMapObjectData::EntrancePosition() const {
    return EntrancePosition(ViewPosition(), entrancePosition, isFlipped);
}

Engine::Vec3 ComponentMapObjectData::PreEntrancePosition() const {
    return EntrancePosition(ViewPosition(), preEntrancePosition, isFlipped);
}

void ComponentMapObjectData::IsClickableSet(Engine::Key blocker, bool clickable, uint8_t priority) {
    if (!clickableMap) clickableMap.emplace();
    const ClickableInfo vote{clickable, priority};
    auto found = std::find_if(clickableMap->begin(), clickableMap->end(),
                              [&](const auto& entry) { return entry.first == blocker; });
    // One vote per key: a repeated call replaces the vote but keeps its place in the list, and
    // that place decides between equal priorities.
    if (found != clickableMap->end())
        found->second = vote;
    else
        clickableMap->emplace_back(blocker, vote);
    IsClickableUpdate();
}

void ComponentMapObjectData::IsClickableReset(Engine::Key blocker) {
    if (!clickableMap) return;
    std::erase_if(*clickableMap, [&](const auto& entry) { return entry.first == blocker; });
    // With the last vote gone the object falls back to clickable.
    if (clickableMap->empty()) clickableMap.reset();
    IsClickableUpdate();
}

void ComponentMapObjectData::IsClickableUpdate() {
    // Recomputes from the votes alone, so a value set directly through IsClickable is overwritten.
    isClickable = true;
    if (clickableMap) {
        uint8_t best = 0;
        for (const auto& [blocker, vote] : *clickableMap) {
            // Strictly lower votes are skipped, so the later of equals wins: (false, 5) then
            // (true, 5) gives true, a following (false, 9) gives false, and (true, 3) after that
            // changes nothing.
            if (vote.Priority < best) continue;
            isClickable = vote.IsClickable;
            best = vote.Priority;
        }
    }
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->IsClickable(isClickable);
}

void ComponentMapObjectData::IsFlipped(bool value) {
    isFlipped = value;
    IsFlippedUpdate(false);
}

// Unlike IsFlipped, lets the caller choose whether the flip is applied to the map.
void ComponentMapObjectData::SetFlipped(bool flag, bool applyToMap) {
    isFlipped = flag;
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->SetFlipped(flag, applyToMap, true);
}

void ComponentMapObjectData::IsFlippedUpdate(bool keepPosition) {
    // The third argument is the inverse of keepPosition: false when a view is enabled, true for a
    // flip through IsFlipped.
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->SetFlipped(isFlipped, true, !keepPosition);
}

void ComponentMapObjectData::IsDraggable(bool value) {
    isDraggable = value;
    IsDraggableUpdate();
}

void ComponentMapObjectData::IsDraggableUpdate() {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->Draggable(isDraggable);
}

void ComponentMapObjectData::OnObjectSelect() {
    Dravik::MapObject* linkedObject = mapObject();
    // Focus and bounce come before the owner check, so they also happen on objects of other
    // players whose clicks are then ignored.
    if (FocusOnTap && linkedObject)
        if (GameCamera* camera = GameCamera::Instance()) {
            if (IsDynamic)
                camera->Follow(&linkedObject->GetNode(), false);
            else
                camera->Show(static_cast<const ISizeDefine*>(linkedObject), 0, false);
        }
    Pump();
    const PlayerEntities* registry = Entity() ? Entity()->Controller() : nullptr;
    const Player* owner = registry ? registry->Player.Get() : nullptr;
    // An object without a registry or owner counts as the current player's.
    const bool isCurrentPlayer = !owner || owner->IsCurrent();
    if (!isCurrentPlayer && !AllowOtherPlayerClicks) return;
    bool taken = false;
    // Loops over copies so handlers may change the lists while running. All first handlers run
    // even after one has taken the tap; taking it just holds back the second ones.
    for (const auto& [key, handler] : std::vector(OnSelectFirst))
        if (handler && handler(isCurrentPlayer)) taken = true;
    for (const auto& [key, handler] : std::vector(OnSelectFirstGlobal))
        if (handler && handler(this, isCurrentPlayer)) taken = true;
    if (taken) return;
    OnSelectSecond.Raise(isCurrentPlayer);
    OnSelectSecondGlobal.Raise(this, isCurrentPlayer);
}

void ComponentMapObjectData::Pump() {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->Pump();
}
void ComponentMapObjectData::StartBounce() {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->StartBounce();
}
void ComponentMapObjectData::StopBounce() {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->StopBounce();
}
void ComponentMapObjectData::StartBounce(Engine::Node& target) {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->StartBounce(target);
}
void ComponentMapObjectData::StopBounce(Engine::Node& target) {
    if (Dravik::MapObject* linkedObject = mapObject()) linkedObject->StopBounce(target);
}

Engine::Vec3 ComponentMapObjectData::RandomBorderPosition(bool forceFront, float offset) const {
    Engine::Random& random = Engine::Random::Shared();
    const Engine::Vec3 p = ViewPosition();
    // Picks the positive or negative side; forceFront fixes it to the positive one, leaving r to
    // choose between the x and z edges.
    const float side = forceFront ? 1.0f : (random.Value() > 0.5f ? 1.0f : -1.0f);
    const float t = random.Value() - 0.5f;
    const float r = random.Value();
    const Engine::Vec3 size = GetSize(true);
    // The offset widens the rectangle on both sides. For a 2x3 size and offset 0.5 it is 3x4; at p
    // = (10, 0, 10) with side 1 and t 0.25, the result is (11.5, 0, 11) for r of 0.5 or more, else
    // (10.75, 0, 12).
    const float w = size.x + 2 * offset, d = size.z + 2 * offset;
    if (r >= 0.5f) return {p.x + side * w / 2, p.y, p.z + t * d};
    return {p.x + t * w, p.y, p.z + side * d / 2};
}

Engine::Vec3 ComponentMapObjectData::RandomInsidePosition() const {
    Engine::Random& random = Engine::Random::Shared();
    const Engine::Vec3 size = GetSize(true);
    // Spreads the point over the full flipped footprint, centred on the view position and at its
    // height.
    const float x = random.Range(-0.5f, 0.5f) * size.x;
    const float z = random.Range(-0.5f, 0.5f) * size.z;
    return ViewPosition() + Engine::Vec3(x, 0, z);
}

std::vector<Node*> ComponentMapObjectData::GetAvailiableNodesAround() const {
    std::vector<Node*> nodes;
    Map* map = Map::Instance();
    const Dravik::MapObject* linkedObject = mapObject();
    if (!map || !linkedObject) return nodes;
    for (Node& node : map->GetNodesAroundArea(linkedObject->BoundingBoxCeiled()))
        if (!node.GetObject() && node.Walkable()) nodes.push_back(&node);
    return nodes;
}

Engine::Vec3 ComponentMapObjectData::ViewPosition() const {
    // The entity's own view position comes first; the MapObject's local position is a fallback,
    // and zero is returned when neither exists.
    if (const EntityBase* entity = Entity()) return entity->ViewObjectPosition();
    const Dravik::MapObject* linkedObject = mapObject();
    return linkedObject ? linkedObject->GetNode().LocalPosition() : Engine::Vec3(0);
}

Engine::Vec3 ComponentMapObjectData::ViewRotation() const {
    if (const EntityBase* entity = Entity()) return entity->ViewObjectRotation();
    const Dravik::MapObject* linkedObject = mapObject();
    return linkedObject ? linkedObject->GetNode().LocalEuler() : Engine::Vec3(0);
}

void ComponentMapObjectData::ViewPosition(Engine::Vec3 position) {
    // Makes the same choice as the getter, so a write lands where the next read looks; with
    // neither target it does nothing.
    if (EntityBase* entity = Entity())
        entity->ViewObjectPosition(position);
    else if (Dravik::MapObject* linkedObject = mapObject())
        linkedObject->GetNode().SetLocalPosition(position);
}

void ComponentMapObjectData::ViewRotation(Engine::Vec3 degrees) {
    if (EntityBase* entity = Entity())
        entity->ViewObjectRotation(degrees);
    else if (Dravik::MapObject* linkedObject = mapObject())
        linkedObject->GetNode().SetLocalEuler(degrees);
}

}  // namespace Dravik
