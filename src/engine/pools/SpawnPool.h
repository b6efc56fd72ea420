#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A named pool of copies of templates (prefabs or scene objects). Spawning wakes a despawned copy when there is one
/// and makes a new copy only otherwise; despawned copies sleep under the pool's node until they are needed again.
/// Asking for an unknown prefab throws ContentError; despawning an object of another pool throws
/// std::invalid_argument.
class SpawnPool : public Component {
    DESCRIBED(SpawnPool, Component)

public:
    /// Copies made asleep when the pool wakes, so that the first spawns make nothing.
    struct Preload {
        DESCRIBED_STRUCT(Preload)
        /// A prefab path ("fx/star") or leave it out and name a scene object in `object`.
        std::string prefab;
        Ref<Node> object;
        int count = 1;
    };

    ~SpawnPool() override;

    /// The pool of a name, or nullptr; a pool whose scene is unloading is not found.
    static SpawnPool* Find(std::string_view name);
    /// The pool of a name, made on a new root of the active scene (of the persistent one while no other is loaded)
    /// when there is none; std::logic_error when there is no scene at all.
    static SpawnPool& Named(std::string_view name);
    /// The pool that made the node, or nullptr.
    static SpawnPool* OwnerOf(const Node& node);
    /// Despawns the node into the pool that made it; false (and nothing done) when no pool did.
    static bool Recycle(Node& node);

    /// The name it is found by: its `name`, or its node's name.
    const std::string& PoolName() const;

    /// Spawns a copy of a preloaded template of that name (its object's name or prefab path), or of the prefab
    /// of that path, at a world placement under `parent` (nullptr: under the pool's node).
    Node* Spawn(std::string_view name, Vec3 position = Vec3(0), Quat rotation = Quat(1, 0, 0, 0),
                Node* parent = nullptr);
    Node* Spawn(const Node& original, Vec3 position = Vec3(0), Quat rotation = Quat(1, 0, 0, 0),
                Node* parent = nullptr);
    /// Puts the node to sleep under the pool now; a node already despawned is left alone.
    void Despawn(Node& node);
    /// Despawns after `seconds` of game time, unless it is despawned earlier; a later call replaces the time.
    void Despawn(Node& node, double seconds);
    void DespawnAll();
    /// Makes copies of a template asleep until there are at least `count` of it.
    void Prewarm(const Node& original, int count);

    bool IsSpawned(const Node& node) const;
    size_t SpawnedCount() const;
    /// Every copy, spawned or asleep.
    size_t Size() const { return copies.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Copy {
        uint64_t original = 0;  // the template's instance id, never reused
        Ref<Node> node;
        bool spawned = false;
        double despawnAt = -1;  // game seconds; below 0: no despawn waiting
    };
    Copy* CopyOf(const Node& node);
    const Copy* CopyOf(const Node& node) const;
    const Node& TemplateNamed(std::string_view name);
    Copy& Make(const Node& original, bool awake, Vec3 position, Quat rotation, Node* parent);

    std::string name;
    std::vector<Preload> preload;
    std::vector<Copy> copies;
    size_t waitingDespawns = 0;
};

}  // namespace Engine
