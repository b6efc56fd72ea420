/*
 * Handles long presses on scene objects and carries a map object over the grid until its drag is
 * confirmed or cancelled. StartDrag records the origin and switches to Drag mode,
 * ObjectDragRoutine follows the pointer frame by frame, and DragProcess judges each new cell and
 * keeps the verdict in allow. DragAccept and DragCancel settle the position and end in
 * DragFinalize, which restores Normal mode, drops the selection and runs one of the two stored
 * callbacks. Selection and drag are entwined: deselecting in Drag mode goes through DragAccept
 * first.
 */
#include <cmath>

#include "base/Log.h"
#include "core/conditions/UnlockCondition.h"
#include "core/requests/Messages.h"
#include "engine/input/Input.h"
#include "player/Player.h"
#include "player/scenes/PlayerSceneManager.h"
#include "town/GameCamera.h"
#include "town/map/Map.h"

namespace Dravik {

namespace {
const Engine::Key kSceneChangeCancel("Map.DragSceneChange");

// Game time as the routines count it, so that drag timings follow the frames' clock.
double Now() { return Engine::RoutineScheduler::Main().GameTime(); }

// The press target's nearest long-press receiver at or above it.
IClickChargeable* NearestReceiver(Engine::Node* node, Engine::Component*& owner) {
    for (Engine::Node* n = node; n; n = n->Parent())
        for (const auto& component : n->Components()) {
            if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
            if (auto* receiver = dynamic_cast<IClickChargeable*>(component.get())) {
                owner = component.get();
                return receiver;
            }
        }
    return nullptr;
}
}  // namespace

void Map::CurrentMode(MapControlMode mode) {
    if (mode == currentMode) return;
    currentMode = mode;
    OnModeChanged.Raise(mode);
}

bool Map::IsDragAvailable() const {
    return dragEnabled && (!dragUnlockCondition || dragUnlockCondition->IsUnlocked(false));
}

bool Map::CameraOnClickBeginCharge() {
    Engine::Node* target = lastTarget.Get();
    if (Player::Active() != Player::Current() || !target || currentMode == MapControlMode::Drag) return false;
    Engine::Ref<Engine::Node> checked(target);
    if (!GameCamera::CheckClickAllowed(checked, true) || !checked) return false;
    Engine::Component* owner = nullptr;
    IClickChargeable* receiver = NearestReceiver(checked.Get(), owner);
    if (!receiver) return false;
    // Every IMapObject is also an IClickChargeable, so map objects land here and must pass the
    // drag checks as well; a receiver that is no map object skips them.
    if (auto* object = dynamic_cast<IMapObject*>(receiver)) {
        if (!IsDragAvailable()) return false;
        auto* draggable = dynamic_cast<IMapObjectDraggable*>(object);
        if (!draggable || !draggable->Draggable()) return false;
        bool allowed = true;
        IsDragAllowed.Raise(object, allowed);
        if (!allowed) return false;
    }
    longPressTarget = &owner->GetNode();
    longPressReceiver = receiver;
    return true;
}

void Map::CameraOnClickCharging(float progress) {
    Engine::Node* target = longPressTarget.Get();
    if (!target || !progressBubble || progress < 0.2f) return;
    // The bubble is created on the first progress of 0.2 or more and then reused; progress 0.6
    // fills it to (0.6 - 0.2) * 1.25 = 0.5.
    if (!progressBubbleInstance) progressBubbleInstance = progressBubble(*target, LongPressGroup, bubblePriority);
    // The bubble fills over the last four fifths of the press.
    if (progressBubbleInstance) progressBubbleInstance->Fill((progress - 0.2f) * 1.25f);
}

void Map::CameraOnClickCharged() {
    if (longPressTarget && longPressReceiver) longPressReceiver->OnTapCharged();
}

void Map::CameraOnClickEndCharge() {
    if (progressBubbleInstance) progressBubbleInstance->Hide();
    progressBubbleInstance.reset();
    longPressTarget.Reset();
    longPressReceiver = nullptr;
}

void Map::SubscribeSceneChange() {
    PlayerSceneManager::OnLoadBegin.emplace_back(
        kSceneChangeCancel, [](const std::string&, bool isChangingScene) -> std::optional<Engine::Routine> {
            if (isChangingScene)
                if (Map* map = Instance()) map->DragCancel(false);
            return std::nullopt;
        });
}

void Map::UnsubscribeSceneChange() {
    auto& list = PlayerSceneManager::OnLoadBegin;
    for (auto entry = list.begin(); entry != list.end(); ++entry)
        if (entry->first == kSceneChangeCancel) {
            list.erase(entry);
            return;
        }
}

void Map::StartDrag(IMapObject* object) { StartDrag(object, onDragConfirm, onDragCancel); }

// The callbacks are taken by value: callers pass onDragConfirm and onDragCancel themselves, and
// the deselect below can end a running drag, which clears those members before they are assigned
// again.
void Map::StartDrag(IMapObject* object, std::function<void()> confirm, std::function<void()> cancel) {
    SubscribeSceneChange();
    OnValidateDragObject.Raise(object);
    if (!object) {
        Engine::Log::Info("Invalid drag object");
        return;
    }
    if (object != CurrentSelected()) {
        DeselectCurrentMapObject(true);
        if (CurrentSelected()) return;
    }
    // Picking up an object already in Drag mode skips this block, so the origin stays where the
    // first lift began and a cancel after several moves still returns there.
    if (currentMode != MapControlMode::Drag) {
        CurrentMode(MapControlMode::Drag);
        dragStartTime = Now();
        lastAllowedPoint = positionOrigin = object->GetNode().WorldPosition();
        flipOrigin = object->IsFlipped();
        if (auto* draggable = dynamic_cast<IMapObjectDraggable*>(object)) draggable->OnDragStart();
    }
    // The check above left the selection empty or equal to this object, so SelectMapObject has
    // nothing to deselect, which in Drag mode would end the drag just begun.
    SelectMapObject(object);
    onDragConfirm = std::move(confirm);
    onDragCancel = std::move(cancel);
    SnapToNavGrid(object);
    ObjectPut(object, 0);
    DragProcess();
    StopRoutine(dragRoutine);
    dragRoutine = StartRoutine(ObjectDragRoutine());
}

void Map::DragProcess() {
    IMapObject* object = CurrentSelected();
    if (!object) return;
    std::vector<Node*> nodes;
    for (Node& node : GetNodesInArea(GetBoundingBox(object))) nodes.push_back(&node);
    bool free = !nodes.empty();
    for (Node* node : nodes)
        if (free && !NodeIsAvailable(object, node)) free = false;
    allow = free;
    ObjectPut(object, 0);
    if (allow) {
        Messages::Hide();
        lastAllowedPoint = object->GetNode().WorldPosition();
    } else {
        Messages::Show(dragNotAllowedTag.Text(), 1);
    }
    OnDragCellProgress.Raise(object, nodes, allow);
}

Engine::Routine Map::ObjectDragRoutine() {
    IMapObject* first = CurrentSelected();
    if (!first) co_return;
    OnDragStart.Raise(first);
    const MapObjectRef object(first);
    GameCamera* camera = GameCamera::Instance();
    const Engine::Vec3 dragOffset = first->GetNode().WorldPosition() - GameCamera::PointMouse();
    Engine::Vec3 currentPosition = SnapToNavGrid(first);
    const Engine::Vec3 s = first->GetSize(true);
    const double startTime = Now();
    // Smaller objects end farther from under the finger, so that the finger does not hide them.
    const float reach = std::max(2.5f - 0.25f * (s.y + s.x / 2 + s.z / 2), 1.0f);
    // A 1x1x1 object gives a reach of 2.5 - 0.25 * 2 = 2, a 4x4x4 one 0.5, raised to the floor of
    // 1.
    Engine::Vec3 endOffset = (camera ? camera->ScrollMod() : Engine::Vec3(0)) * reach;
    endOffset.y = 0;
    constexpr float zoomKoef = 0.85f;
    while (Engine::Input::Main().PointerDown() && object && CurrentSelected() == object.Raw()) {
        const float e = Engine::Clamp01(static_cast<float>((Now() - startTime) / 0.15));
        const float f = 1 - zoomKoef * (1 - (camera ? camera->zoom() : 1));
        // Starts at the offset of the grab, so the object does not jump, and slides to the end
        // offset within 0.15 s; at zoom 0.5 the end offset is scaled by 1 - 0.85 * 0.5 = 0.575.
        const Engine::Vec3 offset = dragOffset + (endOffset * f - dragOffset) * e;
        const Engine::Vec3 target =
            SnapToNavGrid(GameCamera::PointMouse() + offset, object->GetSize(false), object->IsFlipped());
        const Engine::Vec3 step = target - currentPosition;
        // The target is snapped, so DragProcess and its events run when the cell changes and not
        // on each frame.
        if (glm::dot(step, step) >= 1e-10f) {
            currentPosition = target;
            object->GetNode().SetWorldPosition(target);
            DragProcess();
        }
        if (camera) camera->DoScreenBorderScroll(0.1f, 10);
        co_await Engine::NextFrame();
        camera = GameCamera::Instance();
    }
    if (!object || CurrentSelected() != object.Raw()) {
        // The dragged object went away under the finger: the drag ends where it is.
        if (currentMode == MapControlMode::Drag && !CurrentSelected()) DragFinalize(false);
        co_return;
    }
    // A lift at 10.0 released by 10.25 asks for confirmation; a later release deselects, which
    // runs DragAccept. dragStartTime is -1 after a completed release, so picking the object up
    // again takes the second way unless alwaysShowDragConfirm is set.
    bool showConfirm = alwaysShowDragConfirm || (dragStartTime > 0 && Now() <= dragStartTime + 0.25);
    OnDragEnd.Raise(object.Get(), showConfirm);
    if (showConfirm)
        ShowConfirm();
    else
        DeselectCurrentMapObject(false);
    dragStartTime = -1;
}

bool Map::DragAccept(bool forced) {
    if (currentMode != MapControlMode::Drag) return true;
    IMapObject* object = CurrentSelected();
    if (!object) {
        DragFinalize(false);
        return true;
    }
    if (!allow) {
        Engine::Vec3 found{0};
        if (FindFreeSpace(object, object->GetNode().WorldPosition(), found, 0)) {
            object->GetNode().SetWorldPosition(found);
            allow = true;
        }
    }
    OnDragConfirm.Raise(object, allow);
    if (!allow) {
        bool ok = true;
        BeforeDragCancel.Raise(ok, true);
        // A refused drop goes on in Drag mode with the confirm UI requested; false tells
        // DeselectCurrentMapObject to keep the selection.
        if (!ok && !forced) {
            ShowConfirm();
            return false;
        }
        // DragCancel restores positionOrigin, so overwriting it makes the object go back to its
        // last free place and not to where the drag began.
        positionOrigin = lastAllowedPoint;
        DragCancel(forced);
        return true;
    }
    bool ok = true;
    BeforeDragConfirm.Raise(object, ok);
    if (!ok && !forced) return false;
    DragFinalize(true);
    return true;
}

bool Map::DragCancel(bool forced) {
    UnsubscribeSceneChange();
    if (currentMode != MapControlMode::Drag) return true;
    bool ok = true;
    BeforeDragCancel.Raise(ok, false);
    if (!ok && !forced) return false;
    if (IMapObject* object = CurrentSelected()) {
        object->GetNode().SetWorldPosition(positionOrigin);
        object->IsFlipped(flipOrigin);
    }
    DragFinalize(false);
    return true;
}

void Map::DragFinalize(bool confirmed) {
    Messages::Hide();
    HideConfirm();
    IMapObject* object = CurrentSelected();
    if (object) {
        ObjectPut(object, 0);
        if (auto* draggable = dynamic_cast<IMapObjectDraggable*>(object)) draggable->OnDragEnd();
    }
    // Also without a selection: a drag whose object was destroyed must not leave the map in Drag.
    CurrentMode(MapControlMode::Normal);
    // The mode must be Normal by now: DeselectCurrentMapObject calls DragAccept, which in Drag
    // mode would come back into this method.
    if (object) DeselectCurrentMapObject(true);
    // Moved out before the members are cleared and called last, so a callback that starts another
    // drag keeps the callbacks it sets.
    std::function<void()> callback = confirmed ? std::move(onDragConfirm) : std::move(onDragCancel);
    onDragConfirm = nullptr;
    onDragCancel = nullptr;
    OnDragFinalize.Raise(object);
    if (callback) callback();
}

void Map::ShowConfirm() { OnConfirmUIRequested.Raise(true); }
void Map::HideConfirm() { OnConfirmUIRequested.Raise(false); }

void Map::Reset(Player* player, bool firstLoad) {
    if (player == Player::Current() && firstLoad) return;
    DragCancel(true);
    // After the forced cancel the mode is Normal, so this drops a plain selection without
    // DragAccept being able to refuse.
    DeselectCurrentMapObject(false);
}

}  // namespace Dravik
