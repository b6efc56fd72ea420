/*
 * Connects the town map to the camera's presses and the player's load, and resets the state that
 * is static to the class. OnCreate makes this map the instance and registers its handlers, OnStart
 * sets up the grid, and OnDestroy ends a running drag, takes the two predicates out of the
 * camera's lists and gives up the instance. The predicates look the map up at each call and so
 * hold no pointer to it.
 */
#include "town/map/Map.h"

#include "base/Describe.h"
#include "core/conditions/UnlockCondition.h"
#include "player/Player.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(Map)

void Map::Describe(Engine::Type<Map>& type) {
    type.Field("size", &Map::size);
    type.Field("regions", &Map::regions);
    type.Field("bubblePriority", &Map::bubblePriority);
    type.Field("dragEnabled", &Map::dragEnabled);
    type.Field("dragUnlockCondition", &Map::dragUnlockCondition);
    type.Field("cancelDragOnTap", &Map::cancelDragOnTap);
    type.Field("alwaysShowDragConfirm", &Map::alwaysShowDragConfirm);
    type.Field("dragNotAllowedTag", &Map::dragNotAllowedTag);
    type.Field("enableOrderedClicksForColliders", &Map::enableOrderedClicksForColliders);
    type.Field("preciseRootCollisions", &Map::preciseRootCollisions);
}

namespace {
// The camera's predicate lists hold plain functions, so that the map can take its own out again.
bool ValidateHook() {
    Map* map = Map::Instance();
    // With no map the answer is true, so this predicate does not object to the press;
    // BeginChargeHook answers false in the same case.
    return !map || map->CameraOnClickValidateHook();
}
bool BeginChargeHook() {
    Map* map = Map::Instance();
    return map && map->CameraOnClickBeginChargeHook();
}

template <typename List, typename Function>
void RemoveHook(List& list, Function* hook) {
    // Two std::function objects cannot be compared, so the stored function pointer is read out
    // instead. target() gives null for a handler of another type, which therefore stays in the
    // list.
    std::erase_if(list, [hook](const auto& handler) {
        const auto* target = handler.template target<Function*>();
        return target && *target == hook;
    });
}
}  // namespace

// These two wrappers are public because the free functions above cannot reach the private
// handlers.
bool Map::CameraOnClickValidateHook() { return CameraOnClickValidate(); }
bool Map::CameraOnClickBeginChargeHook() { return CameraOnClickBeginCharge(); }

void Map::OnCreate() {
    instance = this;
    if (dragUnlockCondition) dragUnlockCondition->Init(this);
    GameCamera::OnClickValidate.emplace_back(&ValidateHook);
    GameCamera::OnClickBeginCharge.emplace_back(&BeginChargeHook);
    GameCamera::OnClickCharging.Add(this, &Map::CameraOnClickCharging);
    GameCamera::OnClickCharged.Add(this, &Map::CameraOnClickCharged);
    GameCamera::OnClickEndCharge.Add(this, &Map::CameraOnClickEndCharge);
    GameCamera::OnClick.Add(this, &Map::CameraOnClick);
    Player::OnBeforeLoad.Add(this, &Map::Reset);
}

void Map::OnStart() { GridInit(); }

void Map::OnDestroy() {
    // A drag still running ends with the scene: the object goes back and the mode is Normal.
    if (currentMode == MapControlMode::Drag) DragCancel(true);
    if (dragUnlockCondition) dragUnlockCondition->Unsubscribe();
    RemoveHook(GameCamera::OnClickValidate, &ValidateHook);
    RemoveHook(GameCamera::OnClickBeginCharge, &BeginChargeHook);
    // A map that is no longer the instance must not clear these, since they then describe its
    // successor. MapCollider::WaitForMap polls isInitialized before it puts an object on the grid.
    if (instance.Get() == this) {
        instance.Reset();
        isInitialized = false;
    }
}

void Map::ResetStatics() {
    instance.Reset();
    isInitialized = false;
    away = Engine::Vec3(0);
    currentSelected = {};
    lastTarget.Reset();
    currentDepth = 0;
    // Assigned directly, like the selection above, so no handler hears of a mode change or a
    // deselection.
    currentMode = MapControlMode::Normal;
    positionOrigin = lastAllowedPoint = Engine::Vec3(0);
    flipOrigin = allow = false;
    CanAddObject.clear();
    IsNodeAvailable.clear();
    progressBubble = nullptr;
    // A braced list needs one element type, so events are grouped by signature and the rest are
    // cleared singly.
    for (auto* event : {&OnObjectAdd, &OnObjectRemove, &OnObjectClick, &OnObjectSelect, &OnObjectDeselect, &OnDragStart,
                        &OnDragFinalize})
        event->Clear();
    for (auto* event : {&OnDragEnd, &OnDragConfirm, &BeforeDragConfirm, &IsDragAllowed}) event->Clear();
    OnGridInitialized.Clear();
    OnNodeAdd.Clear();
    OnNodeRemove.Clear();
    OnClick.Clear();
    OnModeChanged.Clear();
    OnValidateDragObject.Clear();
    OnDragCellProgress.Clear();
    BeforeDragCancel.Clear();
    OnConfirmUIRequested.Clear();
}

}  // namespace Dravik
