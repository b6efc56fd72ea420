// The map object's look while dragged, and its life on the map as its view is enabled and disabled.
#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "entities/EntityBase.h"
#include "town/map/Map.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"
#include "visuals/tweens/Tweener.h"

namespace Dravik {

namespace {
constexpr float kLiftHeight = 0.5f;
constexpr float kDragAlpha = 0.6f;
constexpr float kDragLookSpeed = 2.5f;
// Lifted renderers draw above the ground they were sorted with.
constexpr int32_t kDragOrderRaise = 100;
}  // namespace

void MapObject::OnDragStart() {
    Pump();
    SetupSelectionTweener();
    if (tweener) tweener->PlayForward();
}

void MapObject::OnDragEnd() {
    if (tweener) tweener->PlayReverse();
}

void MapObject::SelectSkipToEnd() {
    if (tweener) tweener->value = tweener->to;
}

// Called at each drag start, but the group raise, the rest position and the tweener are set up
// once per drag look. A drag that starts while the last one is still fading back finds the tweener
// alive and reuses it, so the sorting group is never raised twice.
void MapObject::SetupSelectionTweener() {
    if (GetNode().ChildCount() == 0) return;
    RestoreRenderers();
    if (tweener) return;
    if (Engine::SortingGroup* group = GetNode().GetComponentInChildren<Engine::SortingGroup>(true)) {
        // The order is shifted by one rather than set, and FinishDragLook takes the same one off
        // again.
        group->SetSortingOrder(group->SortingOrder() + 1);
        raisedGroup = group;
    }
    liftedChild = GetNode().Child(0);
    liftRest = liftedChild->LocalPosition();
    FloatLinearTweener* added = GetNode().AddComponent<FloatLinearTweener>();
    tweener = added;
    added->Set(
        1, 1, kDragAlpha, kDragLookSpeed, kDragLookSpeed, [this](float value) { ApplyDragLook(value); },
        [this](bool forward) {
            if (!forward) FinishDragLook();
        });
}

// Colours are computed from the backup, not from the current colour, so repeated calls do not fade
// the sprite further each time. At value 0.6 the square is 0.36: alpha drops to 36 percent and the
// child sits 0.5 * 0.64 = 0.32 above its rest.
void MapObject::ApplyDragLook(float value) {
    const float squared = value * value;
    BackupRenderers();
    for (const SpriteInfoBackup& backup : tweenerData)
        if (backup.Component) backup.Component->SetColor(backup.Color.WithAlpha(backup.Color.a * squared));
    if (data && data->RaiseWhenDrag && liftedChild)
        liftedChild->SetLocalPosition(liftRest + Engine::Vec3(0, kLiftHeight, 0) * (1 - std::min(squared, 1.0f)));
}

void MapObject::FinishDragLook() {
    Pump();
    RestoreRenderers();
    if (raisedGroup) raisedGroup->SetSortingOrder(raisedGroup->SortingOrder() - 1);
    raisedGroup.Reset();
    if (tweener) tweener->Destroy();
    tweener.Reset();
}

void MapObject::BackupRenderers() {
    // A second backup before a restore would record the faded colour and raised order as the
    // originals.
    if (backedUp) return;
    backedUp = true;
    std::vector<Engine::SpriteRenderer*> renderers;
    GetNode().GetComponentsInChildren(renderers, true);
    for (Engine::SpriteRenderer* renderer : renderers) {
        tweenerData.push_back({renderer, renderer->GetColor(), renderer->SortingLayer(), renderer->SortingOrder()});
        if (renderer->SortingLayer() == "Default")
            renderer->SetSortingOrder(renderer->SortingOrder() + kDragOrderRaise);
    }
}

void MapObject::RestoreRenderers() {
    for (const SpriteInfoBackup& backup : tweenerData) {
        // A renderer destroyed during the drag is skipped.
        if (!backup.Component) continue;
        backup.Component->SetColor(backup.Color);
        backup.Component->SetSortingLayer(backup.SortingLayerID);
        backup.Component->SetSortingOrder(backup.SortingOrder);
    }
    tweenerData.clear();
    backedUp = false;
}

void MapObject::OnEnable() { objects.push_back(this); }

void MapObject::OnDisable() {
    ResetScale();
    // A tweener still alive here means the look is unfinished. FinishDragLook is called at once
    // instead of waiting for the reverse run, so colours, orders and the group are back before the
    // object leaves the map.
    if (tweener) {
        if (tweener->direction()) tweener->PlayReverse();
        tweener->value = tweener->from;
        FinishDragLook();
    }
    // The lifted part goes back to rest, or the next drag would take its height as the rest position.
    if (liftedChild) liftedChild->SetLocalPosition(liftRest);
    liftedChild.Reset();
    std::erase(objects, this);
    RemoveFromMap();
    OnRemove.Raise(this);
}

// Repeats the removal made in OnDisable; erasing an absent pointer does nothing.
void MapObject::OnDestroy() { std::erase(objects, this); }

void MapObject::OnBeforeDestroy(bool isClearing) {
    if (isClearing) return;
    for (const auto& box : colliders)
        if (box) box->Destroy();
    Destroy();
}

}  // namespace Dravik
