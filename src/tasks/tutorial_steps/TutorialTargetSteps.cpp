/*
 * Edits the target lists that a sequence's steps share, and ties camera and touch restrictions to
 * them. The steps that select or clear targets change the lists first, then call
 * `RefreshTargetPermissions`, then complete, so the next step starts with input rules that match
 * the new targets. `TutorialActionCtrl` registers a callback that reads the same lists through the
 * owner, which is why later edits need that refresh. The visibility condition only reads the
 * lists, once at the start and then once a frame. Paths are resolved lazily and cached, and the
 * cache is dropped when a scene loads or the step is disabled.
 */
#include "tasks/tutorial_steps/TutorialTargetSteps.h"

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "gui/lists/GUIList.h"

namespace Dravik {

// Must run after the target lists have changed, since it recomputes from what they hold at that
// moment. The first update uses the key under which the targets are kept, the second the step's
// owner when that is a different object.
void RefreshTargetPermissions(const TutorialStage& step) {
    const Engine::Object* key = step.TargetsKey();
    GameCamera::UpdateRestrictions(key);
    // A branch that shares its root's targets still restricts input under its own key.
    if (ITutorialStageController* owner = step.Owner())
        if (&owner->Self() != key) GameCamera::UpdateRestrictions(&owner->Self());
}

DESCRIBE(TutorialActionSetUITarget)
void TutorialActionSetUITarget::Describe(Engine::Type<TutorialActionSetUITarget>& type) {
    type.Field("objectPath", &TutorialActionSetUITarget::objectPath);
    type.Field("clearTargets", &TutorialActionSetUITarget::clearTargets);
}

void TutorialActionSetUITarget::Begin() {
    TutorialUITargets& targets = UITargets();
    // Without clearing, the new objects are appended with no check for duplicates, so running the
    // step twice lists the same object twice.
    if (clearTargets) targets.clear();
    const TutorialUITargets found = GetTargetObjects();
    targets.insert(targets.end(), found.begin(), found.end());
    RefreshTargetPermissions(*this);
    Complete();
}

// The result keeps the order and number of `objectPath`, with an empty entry for a path that found
// nothing. Such misses are cached too: an object created later in an already loaded scene is not
// found until the cache is reset. The separate flag lets an empty path list count as resolved.
const TutorialUITargets& TutorialActionSetUITarget::FindObjects() {
    if (!isInitialized) {
        data.clear();
        for (const std::string& path : objectPath) data.emplace_back(FindObjectAtPath(path));
        isInitialized = true;
    }
    return data;
}

// Marks the cache as resolved, so the given objects are used as they are and no path lookup
// replaces them until the next reset.
void TutorialActionSetUITarget::FindObjects(std::vector<Engine::Node*> objects) {
    data.assign(objects.begin(), objects.end());
    isInitialized = true;
    UpdateSerialization();
}

// Rebuilds the paths from `data` alone, so `data` must hold the wanted objects at the call: the
// old paths are cleared first, and an empty `data` leaves none. A missing object becomes an empty
// path, which resolves to nothing again.
void TutorialActionSetUITarget::UpdateSerialization() {
    objectPath.clear();
    for (const auto& object : data) objectPath.push_back(GetPath(object.Get()));
}

// Recurses up to the root object, which puts the scene's name in front. For Play under the root
// Interface in scene town, the root call gives "town/Interface" and the outer call appends
// "/Play". A root without a scene yields a path that starts with a slash.
std::string TutorialActionSetUITarget::GetPath(const Engine::Node* node) {
    if (!node) return {};
    if (const Engine::Node* parent = node->Parent()) return GetPath(parent) + "/" + node->Name();
    const Engine::Scene* scene = node->GetScene();
    return (scene ? scene->Name() : std::string()) + "/" + node->Name();
}

namespace {

// Follows only the first object of each name: a later namesake is never tried.
Engine::Node* Descend(const std::vector<std::unique_ptr<Engine::Node>>& roots,
                      const std::vector<std::string_view>& pieces, size_t first) {
    // Reached when the path holds only a scene's name: one piece with `first` 1 leaves no object
    // to look for.
    if (first >= pieces.size()) return nullptr;
    const std::vector<std::unique_ptr<Engine::Node>>* candidates = &roots;
    for (size_t i = first; i < pieces.size(); ++i) {
        Engine::Node* match = nullptr;
        for (const auto& candidate : *candidates)
            if (candidate && candidate->Name() == pieces[i]) {
                match = candidate.get();
                break;
            }
        // With the pieces town, Interface, Play and `first` 1, Interface is matched among the
        // roots, the search moves to its children, and the match for Play is returned because it
        // is the last piece. A miss at any level ends the search without backtracking.
        if (!match || i + 1 == pieces.size()) return match;
        candidates = &match->Children();
    }
    return nullptr;
}
}  // namespace

Engine::Node* TutorialActionSetUITarget::FindObjectAtPath(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::vector<std::string_view> pieces = StringUtils::Split(path, '/');
    const auto& scenes = Engine::World::Main().Scenes();
    // A loaded scene with the name of the first piece settles the lookup: the result of its search
    // is returned even when it is null, and the other scenes are not tried.
    for (const auto& scene : scenes)
        if (scene && scene->IsLoaded() && scene->Name() == pieces.front()) return Descend(scene->Roots(), pieces, 1);
    // Here the first piece is taken as a root object's name, hence the start at piece 0. Walking
    // backwards lets the last scene in the list win when several hold the same path.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (!*scene || !(*scene)->IsLoaded()) continue;
        if (Engine::Node* found = Descend((*scene)->Roots(), pieces, 0)) return found;
    }
    return nullptr;
}

void TutorialActionSetUITarget::OnEnable() {
    Engine::SceneManager::OnSceneLoaded().Add(this, &TutorialActionSetUITarget::SceneLoaded);
}

// Takes back the listener added in `OnEnable` and drops the resolved objects, so the next use
// looks the paths up afresh.
void TutorialActionSetUITarget::OnDisable() {
    Engine::SceneManager::OnSceneLoaded().Remove(this, &TutorialActionSetUITarget::SceneLoaded);
    ResetCache();
}

void TutorialActionSetUITarget::ResetCache() {
    data.clear();
    isInitialized = false;
}

DESCRIBE(TutorialActionSetUIListTarget)
void TutorialActionSetUIListTarget::Describe(Engine::Type<TutorialActionSetUIListTarget>&) {}

// Unlike the base, it drops paths that found nothing. One plain button and one list with three
// entries give four targets; a list without entries adds none, and the list object itself is not a
// target.
TutorialUITargets TutorialActionSetUIListTarget::GetTargetObjects() {
    TutorialUITargets expanded;
    for (const auto& object : FindObjects()) {
        if (!object) continue;
        const GUIList* list = object->GetComponent<GUIList>();
        if (!list) {
            expanded.push_back(object);
            continue;
        }
        for (size_t i = 0; i < list->EntryCount(); ++i)
            if (GUIItem* entry = (*list)[static_cast<int>(i)]) expanded.emplace_back(&entry->GetNode());
    }
    return expanded;
}

DESCRIBE(TutorialActionClearTarget)
void TutorialActionClearTarget::Describe(Engine::Type<TutorialActionClearTarget>& type) {
    type.Field("ClearEntities", &TutorialActionClearTarget::ClearEntities);
    type.Field("ClearUIs", &TutorialActionClearTarget::ClearUIs);
}

void TutorialActionClearTarget::Begin() {
    if (ClearEntities) Targets().clear();
    if (ClearUIs) UITargets().clear();
    // Runs even when both flags are off, in which case the lists are unchanged.
    RefreshTargetPermissions(*this);
    Complete();
}

DESCRIBE(TutorialConditionTargetActive)
void TutorialConditionTargetActive::Describe(Engine::Type<TutorialConditionTargetActive>& type) {
    type.Field("AnyIsFine", &TutorialConditionTargetActive::AnyIsFine);
}

// With `AnyIsFine` the first visible target decides. Otherwise the visible ones are counted
// against the full size of both lists: two interface targets and one entity need a count of 3. An
// empty entry is part of the size but is never counted, so it keeps the "all" test false.
bool TutorialConditionTargetActive::IsActive() const {
    const TutorialUITargets& interfaceTargets = UITargets();
    const TutorialTargets& entityTargets = Targets();
    size_t counted = 0;
    for (auto target = interfaceTargets.rbegin(); target != interfaceTargets.rend(); ++target) {
        if (!*target || !(*target)->ActiveInHierarchy()) continue;
        if (AnyIsFine) return true;
        ++counted;
    }
    for (auto target = entityTargets.rbegin(); target != entityTargets.rend(); ++target) {
        if (!*target || !(*target)->ViewObject()) continue;
        if (AnyIsFine) return true;
        ++counted;
    }
    // Both modes end here when nothing returned earlier. With empty lists 0 equals 0 and the
    // condition holds; with `AnyIsFine` and two hidden targets, 0 against 2 fails.
    return counted == interfaceTargets.size() + entityTargets.size();
}

void TutorialConditionTargetActive::Begin() {
    // Testing before the routine starts lets a condition that already holds complete without
    // losing a frame.
    if (IsActive()) {
        Complete();
        return;
    }
    StartRoutine(Poll(Engine::Ref<TutorialConditionTargetActive>(this)));
}

// Static, with the step passed as a reference that can be tested, because the step may end or
// disappear while the routine is suspended. That is why the reference and `IsPlaying` are checked
// again after each wait, before the step is touched.
Engine::Routine TutorialConditionTargetActive::Poll(Engine::Ref<TutorialConditionTargetActive> step) {
    while (step && step->IsPlaying()) {
        Engine::NextFrame frame;
        co_await frame;
        if (step && step->IsPlaying() && step->IsActive()) {
            step->Complete();
            co_return;
        }
    }
}

// Stops the polling if the step ends before its targets become visible.
void TutorialConditionTargetActive::End() { StopAllRoutines(); }

DESCRIBE(TutorialActionCtrl)
void TutorialActionCtrl::Describe(Engine::Type<TutorialActionCtrl>& type) {
    type.Field("Restrictions", &TutorialActionCtrl::Restrictions);
    type.Field("Permissions", &TutorialActionCtrl::Permissions);
    type.Field("AllowTargets", &TutorialActionCtrl::AllowTargets);
    type.Field("AllowUITargets", &TutorialActionCtrl::AllowUITargets);
}

void TutorialActionCtrl::Begin() {
    ITutorialStageController* owner = Owner();
    if (!owner) {
        Complete();
        return;
    }
    // The block and the permission share the owner as key, not the step, so they outlast this
    // step, which completes at once.
    const Engine::Object* key = &owner->Self();
    GameCamera::Block(key, Restrictions);
    Engine::Ref<Engine::Component> controller(&owner->Self());
    const bool entities = AllowTargets;
    const bool interface = AllowUITargets;
    // The callback captures copies of the flags and a reference to the owner, never the step
    // itself, so it keeps working after the step has ended. Once the owner is gone the cast gives
    // null and no target is added. Empty entries and entities without a view are skipped.
    GameCamera::AllowLive(key, Permissions,
                          [controller, entities, interface](std::vector<Engine::Ref<Engine::Node>>& out) {
                              auto* live = dynamic_cast<ITutorialStageController*>(controller.Get());
                              if (!live) return;
                              if (interface)
                                  for (const auto& target : live->UITargets())
                                      if (target) out.push_back(target);
                              if (entities)
                                  for (const auto& target : live->Targets())
                                      if (target)
                                          if (Engine::Node* view = target->ViewObject()) out.emplace_back(view);
                          });
    Complete();
}

}  // namespace Dravik
