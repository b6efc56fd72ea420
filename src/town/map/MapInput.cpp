/*
 * Works out which object lies under the pointer and turns presses and clicks into selection, taps
 * and resumed drags. On a press CameraOnClickValidate picks the target and leaves it in
 * lastTarget; CameraOnClick reads it from there, so the press has to come first. Lookups draw on
 * physics colliders and on the objects the grid holds under the pointer. Selection changes pass
 * through SelectMapObject and DeselectCurrentMapObject, and the latter asks DragAccept, which may
 * keep a dragged object selected.
 */
#include <vector>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "player/Player.h"
#include "town/GameCamera.h"
#include "town/map/LayersManager.h"
#include "town/map/Map.h"

namespace Dravik {

namespace {
std::optional<Engine::Ray> PointerRay() {
    const Engine::Camera* view = GameCamera::View();
    if (!view) return std::nullopt;
    return view->ScreenPointToRay(Engine::Input::Main().PointerPosition());
}

// The object that carries the hit collider's body: its own node.
Engine::Node* BodyOf(const Engine::RaycastHit& hit) { return hit.GetNode(); }

Engine::Node* NodeOf(IMapObject* object) { return object ? &object->GetNode() : nullptr; }

bool IsOrUnder(const Engine::Node* node, const Engine::Node* root) {
    for (const Engine::Node* n = node; n; n = n->Parent())
        if (n == root) return true;
    return false;
}

// The components of type T on the nearest object at or above `node` that carries an active one.
template <typename T>
std::vector<T*> NearestActive(Engine::Node* node) {
    for (Engine::Node* n = node; n; n = n->Parent()) {
        std::vector<T*> found;
        for (const auto& component : n->Components()) {
            if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        // All matching components of that one node are returned together; the climb goes on while
        // a node yields none.
        if (!found.empty()) return found;
    }
    return {};
}
}  // namespace

Engine::Node* Map::GetScreenPointCollider() {
    const auto ray = PointerRay();
    return ray ? GetScreenPointCollider(*ray) : nullptr;
}

Engine::Node* Map::GetScreenPointCollider(const Engine::Ray& ray) {
    std::vector<Engine::RaycastHit> hits;
    Engine::Physics::RaycastAll(ray, hits, 500, LayersManager::clicker());
    if (hits.empty()) Engine::Physics::RaycastAll(ray, hits, 2000, LayersManager::clickable() | LayersManager::area());
    if (hits.empty()) return nullptr;
    // With two overlapping colliders A and B, a press after A yields B and the next yields A; the
    // front hit is used when the last target is the sole one.
    for (const Engine::RaycastHit& hit : hits)
        if (Engine::Node* body = BodyOf(hit); body && body != lastTarget.Get()) return body;
    return BodyOf(hits.front());
}

Engine::Node* Map::GetScreenPointMapObject(int32_t depth) {
    const auto ray = PointerRay();
    return ray ? GetScreenPointMapObject(*ray, depth) : nullptr;
}

Engine::Node* Map::GetScreenPointMapObject(const Engine::Ray& ray, int32_t depth) {
    Map* map = Instance();
    if (!map) return nullptr;
    return NodeOf(map->GetObject(GameCamera::PointRaycast(ray), depth));
}

Engine::Node* Map::GetScreenPointObject(int32_t depth) {
    const auto ray = PointerRay();
    return ray ? GetScreenPointObject(*ray, depth) : nullptr;
}

Engine::Node* Map::GetScreenPointObject(const Engine::Ray& ray, int32_t depth) {
    // A clicker collider within 500 wins over clickable and area ones, even if those are nearer;
    // the grid is asked last.
    if (auto hit = Engine::Physics::Raycast(ray, 500, LayersManager::clicker())) return hit->GetNode();
    if (auto hit = Engine::Physics::Raycast(ray, 2000, LayersManager::clickable() | LayersManager::area()))
        return hit->GetNode();
    return GetScreenPointMapObject(ray, depth);
}

std::vector<Engine::Node*> Map::GetScreenPointObjects(int32_t depth) {
    std::vector<Engine::Node*> found;
    const auto ray = PointerRay();
    if (!ray) return found;
    std::vector<Engine::RaycastHit> hits;
    Engine::Physics::RaycastAll(*ray, hits, 500, LayersManager::clickable());
    // Collider bodies come first and nothing is filtered, so an object with both a collider and
    // nodes on the grid can appear twice.
    for (const Engine::RaycastHit& hit : hits)
        if (Engine::Node* body = BodyOf(hit)) found.push_back(body);
    if (Map* map = Instance())
        for (IMapObject* object : map->GetObjects(GameCamera::PointRaycast(*ray), depth))
            found.push_back(NodeOf(object));
    return found;
}

Engine::Node* Map::GetScreenPointObjectAuto() {
    const auto ray = PointerRay();
    if (!ray) return nullptr;
    Engine::Node* collider = GetScreenPointCollider(*ray);
    if (collider) {
        currentDepth = 0;
        const Map* map = Instance();
        const bool ordered = map && map->enableOrderedClicksForColliders;
        if (collider != lastTarget.Get() || !ordered) {
            lastTarget = collider;
            return collider;
        }
        // The same collider was pressed again with ordered clicks on: forgetting it lets the walk
        // below start at the top grid object, and a third press can return to the collider.
        lastTarget.Reset();
    }
    Engine::Node* object = nullptr;
    // Pressing the same spot again walks down the node's stack, then starts over from the top.
    for (int round = 0; round < 101; ++round) {
        // With A above B on one node and no collider, three presses give A, then B at depth 1,
        // then nothing at depth 2, which resets the depth and yields A again.
        object = GetScreenPointMapObject(*ray, currentDepth);
        if (object && object == lastTarget.Get()) {
            ++currentDepth;
            continue;
        }
        if (object) {
            lastTarget = object;
            return object;
        }
        currentDepth = 0;
        lastTarget = GetScreenPointObject(*ray, 0);
        if (!lastTarget) currentDepth = 0;
        return lastTarget ? lastTarget.Get() : collider;
    }
    Engine::Log::Error("Infinite loop detected...");
    return object;
}

bool Map::PointRayContainsObject(const Engine::Node* node) {
    if (!node) return false;
    const auto ray = PointerRay();
    if (!ray) return false;
    if (Map* map = Instance())
        for (IMapObject* object : map->GetObjects(GameCamera::PointRaycast(*ray), 0))
            if (NodeOf(object) == node) return true;
    std::vector<Engine::RaycastHit> hits;
    Engine::Physics::RaycastAll(*ray, hits, 500, LayersManager::clickable());
    // Grid objects must match the node itself, while a collider on one of its children counts as
    // well.
    for (size_t i = hits.size(); i-- > 0;)
        if (IsOrUnder(hits[i].GetNode(), node)) return true;
    return false;
}

bool Map::IsCursorOverSelection() {
    IMapObject* selected = CurrentSelected();
    return selected && PointRayContainsObject(&selected->GetNode());
}

void Map::SelectMapObject(IMapObject* target) {
    if (target == CurrentSelected()) return;
    if (CurrentSelected()) DeselectCurrentMapObject(true);
    // Set before Select and OnObjectSelect, so both already find the new object through
    // CurrentSelected.
    currentSelected = target;
    if (auto* selectable = dynamic_cast<IMapObjectSelectable*>(target)) selectable->Select();
    OnObjectSelect.Raise(target);
}

void Map::DeselectCurrentMapObject(bool forced) {
    IMapObject* selected = CurrentSelected();
    Map* map = Instance();
    if (!selected) {
        // A drag whose object went away ends here, or the map would stay in Drag for good.
        if (map && currentMode == MapControlMode::Drag) map->DragAccept(forced);
        return;
    }
    if (map && !map->DragAccept(forced)) return;
    // DragAccept can end the drag through DragFinalize, which deselects on its own; reading the
    // selection again keeps Deselect and its event from running twice for one object.
    selected = CurrentSelected();
    if (!selected) return;
    if (auto* selectable = dynamic_cast<IMapObjectSelectable*>(selected)) selectable->Deselect();
    OnObjectDeselect.Raise(selected);
    // Cleared last, so Deselect and the event's handlers still see the object as selected.
    currentSelected = {};
}

void Map::DeselectCurrentMapObject(const Engine::Node* target, bool forced) {
    IMapObject* selected = CurrentSelected();
    if (target && selected && IsOrUnder(target, &selected->GetNode())) return;
    DeselectCurrentMapObject(forced);
}

void Map::CameraOnClick(bool clicksAllowed) {
    Engine::Node* target = lastTarget.Get();
    OnClick.Raise(target, clicksAllowed);
    if (currentMode == MapControlMode::Drag) {
        if (cancelDragOnTap) DeselectCurrentMapObject(false);
        return;
    }
    Engine::Ref<Engine::Node> checked(target);
    if (GameCamera::CheckClickAllowed(checked, false) && checked) {
        for (IMapObject* object : NearestActive<IMapObject>(checked.Get())) {
            if (!object->IsClickable()) continue;
            OnObjectClick.Raise(object);
            SelectMapObject(object);
        }
        // Click and selection handlers may destroy the node, so the reference is tested again
        // before the taps.
        if (!checked) return;
        // This search starts afresh: a clickable child nearer than the map object gets the tap,
        // while the object above it gets the click and the selection. Without such a child the map
        // object gets both, since IMapObject is an IClickable.
        for (IClickable* clickable : NearestActive<IClickable>(checked.Get())) {
            if (auto* object = dynamic_cast<IMapObject*>(clickable); object && !object->IsClickable()) continue;
            clickable->OnTap();
        }
    } else if (clicksAllowed) {
        DeselectCurrentMapObject(target, true);
    }
}

bool Map::CameraOnClickValidate() {
    // Runs before the mode checks because it also refreshes lastTarget, which CameraOnClick and
    // CameraOnClickBeginCharge rely on outside Drag mode as well.
    Engine::Node* target = GetScreenPointObjectAuto();
    if (!target || Player::Active() != Player::Current() || currentMode != MapControlMode::Drag) return true;
    if (!IsCursorOverSelection()) return true;
    // Pressing the dragged object again picks the drag up where it stands; the camera ignores this press.
    StartDrag(CurrentSelected(), onDragConfirm, onDragCancel);
    return false;
}

}  // namespace Dravik
