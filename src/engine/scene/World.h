#pragma once
// The running world: every loaded scene, the persistent scene whose objects survive scene changes, the lists of
// components that take part in each frame hook, and the queue of objects to destroy at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Engine {

class World {
public:
    static World& Main();

    Scene& CreateScene(std::string name);
    /// The scene that new objects go to: the last one loaded that is not the persistent one.
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene) { active = scene; }
    /// Objects moved here survive the loading of other scenes.
    Scene& Persistent();
    void KeepAcrossScenes(Node& root);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    Scene* FindScene(std::string_view name) const;
    /// Destroys a scene's objects now and removes it.
    void UnloadScene(Scene& scene);
    /// Destroys everything, persistent scene included (shutdown and tests).
    void Clear();

    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& s : scenes) {
            if (T* t = s->template FindComponent<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& s : scenes) s->template FindComponents<T>(out, includeInactive);
    }

    /// Copies a subtree (a template or a scene object) under `parent`, or as a root of the active scene. Inner
    /// references are remapped to the copy, outer ones and assets are shared. The copy wakes only if it ends up
    /// active in a scene.
    Node* Instantiate(const Node& original, Node* parent = nullptr);
    /// The same, placed in the world and with its own active flag set before it can wake: hooks see the placement.
    Node* InstantiateAt(const Node& original, Node* parent, Vec3 worldPosition, Quat worldRotation, bool active);
    /// Copies a subtree that belongs to no scene (templates are kept this way, asleep).
    std::unique_ptr<Node> CloneDetached(const Node& original);

    // The frame, in this order.
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    /// Destroys what was queued during the frame; frees what was destroyed in the frame before.
    void EndFrame();

    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Called by nodes and components.
    void Enlist(Component& component);
    void Dismiss(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(Object& object);
    void Bury(std::unique_ptr<Object> object);
    size_t ObjectsInFrameLists() const;

private:
    struct Entry {
        Component* component;
        int order;
        uint64_t sequence;
    };
    using List = std::vector<Entry>;
    void Insert(List& list, Component& component);
    static void Remove(List& list, Component& component, bool& dirty);
    template <typename F>
    void Visit(List& list, bool& dirty, F&& call);
    void ForEachComponent(const std::function<void(Component&)>& call);
    Node* Attach(std::unique_ptr<Node> root, Node* parent);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    List updates, lateUpdates, fixedUpdates;
    bool updatesDirty = false, lateDirty = false, fixedDirty = false;
    int visiting = 0;
    uint64_t sequence = 0;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace Engine
