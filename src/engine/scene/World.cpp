/*
 * Holds the loaded scenes and drives the hooks of their components frame by frame. Enlist files a
 * component in one list for each frame hook its type has, Visit walks such a list, and Dismiss
 * only blanks entries for a later sweep, so a hook may disable components during the walk.
 * Destroying takes two steps: EndFrame moves queued objects out of the tree into the graveyard,
 * and the next EndFrame frees them, so pointers still in use during the frame do not dangle.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Log.h"

namespace Engine {

World& World::Main() {
    // Never destroyed, for the same reason as the asset store: the quit path clears it while everything its
    // objects leave still exists.
    static auto* world = new World;
    return *world;
}

Scene& World::CreateScene(std::string name) {
    scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* scene = scenes.back().get();
    if (scene != persistent) active = scene;
    return *scene;
}

Scene* World::ActiveScene() const { return active; }

Scene& World::Persistent() {
    if (!persistent) {
        // CreateScene makes the new scene active, so the scene that was active before is put back.
        Scene* previous = active;
        persistent = &CreateScene("Persistent");
        active = previous;
    }
    return *persistent;
}

// Works on the topmost ancestor, so asking for a child moves its whole tree.
void World::KeepAcrossScenes(Node& root) {
    Node* top = &root;
    while (top->Parent()) top = top->Parent();
    if (top->GetScene() == persistent && persistent) return;
    Scene& keep = Persistent();
    Scene* from = top->GetScene();
    if (!from) return;
    auto& roots = from->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [top](auto& r) { return r.get() == top; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    owned->SetSceneRecursive(&keep);
    keep.roots.push_back(std::move(owned));
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    // The hooks of the teardown (a sound at a disable, a pool asked for by name) make their objects elsewhere: the
    // scene takes no new ones, and the active scene is another before the first hook runs.
    scene.loaded = false;
    // The loop has no break: the last match wins, which is the scene created latest.
    if (active == &scene) {
        active = nullptr;
        for (auto& s : scenes) {
            if (s.get() != persistent && s->loaded) active = s.get();
        }
    }
    // Goes backwards and checks the index again, because a destroy hook may take other roots
    // along. If the last of three takes its neighbour too, index 1 is past the end and skipped,
    // and index 0 still goes.
    for (size_t i = scene.roots.size(); i-- > 0;) {
        if (i < scene.roots.size()) scene.roots[i]->DestroyNow();
    }
    // A hook may have unloaded this scene already; then nothing is left to remove.
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes.end()) return;
    if (active == &scene) active = nullptr;
    if (persistent == &scene) persistent = nullptr;
    // The scene object itself goes only after the frame, as its nodes do.
    auto owned = std::move(*it);
    scenes.erase(it);
    if (!active) {
        for (auto& s : scenes) {
            if (s.get() != persistent && s->loaded) active = s.get();
        }
    }
    // The graveyard holds Objects, so the scene is wrapped in one to be freed along with them.
    struct SceneHolder : Object {
        std::unique_ptr<Scene> scene;
    };
    auto holder = std::make_unique<SceneHolder>();
    holder->scene = std::move(owned);
    Bury(std::move(holder));
}

// UnloadScene takes its scene out of the list, so the loop also reaches scenes made by teardown
// hooks. The graveyard is emptied once more after EndFrame, whose resumed routines may have buried
// more.
void World::Clear() {
    while (!scenes.empty()) UnloadScene(*scenes.back());
    pendingStarts.clear();
    pendingDestroy.clear();
    EndFrame();
    graveyard.clear();
    updates.clear();
    lateUpdates.clear();
    fixedUpdates.clear();
}

void World::Insert(List& list, Component& component) {
    const int order = component.GetType().executionOrder;
    // upper_bound puts the newcomer behind entries of the same order: a 0 joining -10, 0, 0, 5
    // goes in at index 3. Equal orders thus run as they were enlisted.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Entry& e) { return o < e.order; });
    list.insert(at, Entry{&component, order, ++sequence});
}

void World::Remove(List& list, Component& component, bool& dirty) {
    for (auto& entry : list) {
        if (entry.component == &component) {
            // Blanked, not erased, so the indices of a visit in progress stay right.
            entry.component = nullptr;
            dirty = true;
        }
    }
}

void World::Enlist(Component& component) {
    const uint32_t flags = component.GetType().Flags();
    if (flags & kHasUpdate) Insert(updates, component);
    if (flags & kHasLateUpdate) Insert(lateUpdates, component);
    if (flags & kHasFixedUpdate) Insert(fixedUpdates, component);
}

void World::Dismiss(Component& component) {
    const uint32_t flags = component.GetType().Flags();
    if (flags & kHasUpdate) Remove(updates, component, updatesDirty);
    if (flags & kHasLateUpdate) Remove(lateUpdates, component, lateDirty);
    if (flags & kHasFixedUpdate) Remove(fixedUpdates, component, fixedDirty);
}

void World::QueueStart(Component& component) { pendingStarts.emplace_back(&component); }

void World::QueueDestroy(Object& object) { pendingDestroy.emplace_back(&object); }

void World::Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

size_t World::ObjectsInFrameLists() const { return updates.size() + lateUpdates.size() + fixedUpdates.size(); }

template <typename F>
void World::Visit(List& list, bool& dirty, F&& call) {
    ++visiting;
    // Entries enlisted during the visit wait for the next frame; removed ones are skipped.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i].component;
        if (c) call(*c);
    }
    --visiting;
    // Only the outermost visit sweeps, since an outer loop may still be indexing this list. The
    // counter is shared by the three lists, so a list visited inside another's visit keeps its
    // blanks until a later one.
    if (visiting == 0 && dirty) {
        std::erase_if(list, [](const Entry& e) { return e.component == nullptr; });
        dirty = false;
    }
}

void World::RunFixedStep() {
    Visit(fixedUpdates, fixedDirty, [](Component& c) { Guard("FixedUpdate", [&] { c.FixedUpdate(); }); });
    RoutineScheduler::Main().ResumeFixedStep();
}

void World::RunUpdate() {
    // Components enabled since the last frame get their first-frame hook before any frame hook runs.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* c = pendingStarts[i].Get();
        if (!c || c->started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so an OnStart that throws is not tried again every frame.
        c->started = true;
        Guard(c->GetType().Name() + ".OnStart", [c] { c->OnStart(); });
    }
    // Components that are inactive now stay queued and start once they are active; dead references
    // go.
    std::erase_if(pendingStarts, [](const Ref<Component>& r) { return !r || r->started; });
    Visit(updates, updatesDirty, [](Component& c) {
        if (c.started) Guard("Update", [&] { c.Update(); });
    });
    RoutineScheduler::Main().ResumeFrame();
}

void World::RunLateUpdate() {
    Visit(lateUpdates, lateDirty, [](Component& c) {
        // A component enabled during Update is enlisted but not yet started, so it is passed over
        // until its OnStart has run in the next frame.
        if (c.started) Guard("LateUpdate", [&] { c.LateUpdate(); });
    });
}

void World::EndFrame() {
    RoutineScheduler::Main().ResumeEndOfFrame();
    // Cleared before the destroying below, so what is buried now lives until the next EndFrame.
    graveyard.clear();
    // Destroying may queue more; those go in the same pass.
    for (size_t i = 0; i < pendingDestroy.size(); ++i) {
        Object* object = pendingDestroy[i].Get();
        if (!object) continue;
        if (auto* node = dynamic_cast<Node*>(object)) {
            node->DestroyNow();
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            if (component->destroying) continue;
            // The hook runs while the component still sits in its node's list; only then does
            // ownership pass to the graveyard.
            component->RunDestroy();
            Node& owner = component->GetNode();
            auto& list = owner.components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
            if (it != list.end()) {
                Bury(std::move(*it));
                list.erase(it);
            }
        }
    }
    pendingDestroy.clear();
}

void World::ForEachComponent(const std::function<void(Component&)>& call) {
    // Weak references are gathered first because a hook may add or destroy nodes, which would
    // upset a walk of the live tree. Whether a component is gone or disabled is asked just before
    // its call, so the effect of an earlier hook counts.
    std::vector<Ref<Component>> all;
    std::function<void(Node&)> walk = [&](Node& n) {
        for (auto& c : n.components) all.emplace_back(c.get());
        for (auto& child : n.children) walk(*child);
    };
    for (auto& s : scenes) {
        for (auto& root : s->roots) walk(*root);
    }
    for (auto& c : all) {
        if (c && c->IsActiveAndEnabled()) call(*c);
    }
}

void World::BroadcastFocus(bool focused) {
    ForEachComponent([focused](Component& c) { Guard("OnFocus", [&] { c.OnFocus(focused); }); });
}

void World::BroadcastPause(bool paused) {
    ForEachComponent([paused](Component& c) { Guard("OnPause", [&] { c.OnPause(paused); }); });
}

void World::BroadcastQuit() {
    ForEachComponent([](Component& c) { Guard("OnQuit", [&] { c.OnQuit(); }); });
}

}  // namespace Engine
