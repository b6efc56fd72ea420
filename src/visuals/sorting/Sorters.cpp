/*
 * Writes sorting orders from routines that loop while their component is enabled. The two sorters
 * project positions onto DepthDirection and round the result, over lists that Collect refills
 * whenever the children change; AnimatableSortingOrder copies a float instead. List entries are
 * references tested before each use, since an object may be gone by the next pass.
 */
#include "visuals/sorting/Sorters.h"

#include "base/Describe.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "visuals/transform/Billboard.h"

namespace Dravik {

DESCRIBE(SortingGroupSorter)
DESCRIBE(SpriteSorter)
DESCRIBE(AnimatableSortingOrder)

void SortingGroupSorter::Describe(Engine::Type<SortingGroupSorter>&) {}
void SpriteSorter::Describe(Engine::Type<SpriteSorter>& type) { type.Field("Renderers", &SpriteSorter::Renderers); }
void AnimatableSortingOrder::Describe(Engine::Type<AnimatableSortingOrder>& type) {
    type.Field("sortingLayer", &AnimatableSortingOrder::sortingLayer);
}

Engine::Vec3 DepthDirection() {
    const Engine::SceneCamera* camera = MainSceneCamera();
    if (!camera) return Engine::Vec3(0);
    // The factor keeps small depth differences apart after rounding to whole orders. With the
    // camera looking along +z, z = 2 gives -2000 and the nearer z = 1.5 gives -1500, which draws
    // on top.
    return -1000.0f * (camera->GetNode().WorldRotation() * Engine::Vec3(0, 0, 1));
}

void SortingGroupSorter::OnEnable() { sortingRoutine = StartRoutine(Sort()); }
void SortingGroupSorter::OnDisable() { StopRoutine(sortingRoutine); }

void SortingGroupSorter::Collect() {
    groups.clear();
    // Each child contributes at most one group, the one its subtree search returns.
    for (const auto& child : GetNode().Children())
        if (auto* group = child->GetComponentInChildren<Engine::SortingGroup>()) groups.emplace_back(group);
    auto* own = GetComponent<Engine::SortingGroup>();
    if (!groups.empty() && !own) GetNode().AddComponent<Engine::SortingGroup>();
    if (groups.empty() && own) own->Destroy();
}

Engine::Routine SortingGroupSorter::Sort() {
    co_await Engine::NextFrame();
    // The w of 0 keeps the node's translation out, leaving a pure direction in local space that
    // can be dotted with local positions. It is computed once, so turning this node later has no
    // effect on the axis until the next enabling.
    const Engine::Vec3 d = Engine::Vec3(GetNode().WorldToLocal() * Engine::Vec4(DepthDirection(), 0));
    Collect();
    while (true) {
        co_await Engine::Seconds(0.5);
        // Nothing suspends inside this loop: Collect can refill the list while the routine waits,
        // which would invalidate the iteration.
        for (auto& group : groups)
            if (group)
                group->SetSortingOrder(Engine::RoundToInt<int32_t>(glm::dot(d, group->GetNode().LocalPosition())));
    }
}

void SpriteSorter::Collect() {
    std::vector<Engine::SpriteRenderer*> found;
    GetNode().GetComponentsInChildren(found, true);
    Renderers.assign(found.begin(), found.end());
}

void SpriteSorter::OnEnable() {
    if (Renderers.empty()) Collect();
    sortingRoutine = StartRoutine(Sort());
}

void SpriteSorter::OnDisable() { StopRoutine(sortingRoutine); }

Engine::Routine SpriteSorter::Sort() {
    const Engine::Vec3 d = DepthDirection();
    // Replaces whatever Renderers held before, including a list set through the described field.
    Collect();
    while (true) {
        co_await Engine::EndOfFrame();
        // Orders come from offsets to this node, so moving the whole object leaves them unchanged.
        const Engine::Vec3 origin = GetNode().WorldPosition();
        for (auto& renderer : Renderers)
            if (renderer)
                renderer->SetSortingOrder(
                    Engine::RoundToInt<int32_t>(glm::dot(d, renderer->GetNode().WorldPosition() - origin)));
    }
}

void AnimatableSortingOrder::OnCreate() {
    sr = Engine::Ref<Engine::Renderable>(GetComponent<Engine::Renderable>());
    sg = Engine::Ref<Engine::SortingGroup>(GetComponent<Engine::SortingGroup>());
    if (sr) sortingLayer = static_cast<float>(sr->SortingOrder());
    // Starting from the present order keeps the first pass of Apply from changing it. With both
    // components present the group's order wins, and Apply then gives it to the renderer too.
    if (sg) sortingLayer = static_cast<float>(sg->SortingOrder());
}

void AnimatableSortingOrder::OnEnable() {
    // Disabling does not stop the loop explicitly, so this prevents a second Apply from running
    // beside an earlier one.
    StopAllRoutines();
    if (sr || sg) StartRoutine(Apply());
}

Engine::Routine AnimatableSortingOrder::Apply() {
    while (true) {
        const auto order = Engine::SaturatingCast<int32_t>(sortingLayer);
        if (sr) sr->SetSortingOrder(order);
        if (sg) sg->SetSortingOrder(order);
        co_await Engine::NextFrame();
    }
}

}  // namespace Dravik
