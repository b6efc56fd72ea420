/*
 * Keeps copies of prefabs and objects for reuse instead of creating one for each spawn. Pools
 * enter a shared list when created, through which they are found by name or by a node they own.
 * Spawn hands out a sleeping copy of the same original or makes a new one, and Despawn puts it
 * back to sleep under the pool. Timed despawns are only noted on the copy; Update carries them
 * out, and `waitingDespawns` must match the number of copies with a time set.
 */
#include "engine/pools/SpawnPool.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "base/Routine.h"
#include "engine/assets/Assets.h"
#include "engine/pools/SpawnListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Never destroyed: a pool that outlives it at exit still leaves it.
std::vector<SpawnPool*>& Pools() {
    static auto* pools = new std::vector<SpawnPool*>;
    return *pools;
}

// Timed despawns are both set and checked against this clock.
double GameNow() { return RoutineScheduler::Main().GameTime(); }

}  // namespace

DESCRIBE_NESTED(SpawnPool::Preload, SpawnPoolPreload)
void SpawnPool::Preload::Describe(Type<Preload>& type) {
    type.Field("prefab", &Preload::prefab);
    type.Field("object", &Preload::object);
    type.Field("count", &Preload::count);
}

DESCRIBE(SpawnPool)
void SpawnPool::Describe(Type<SpawnPool>& type) {
    type.Field("name", &SpawnPool::name);
    type.Field("preload", &SpawnPool::preload);
}

SpawnPool* SpawnPool::Find(std::string_view poolName) {
    // The list is in order of creation, so of two pools with the same name the older is found.
    for (SpawnPool* pool : Pools()) {
        // A pool of a scene that is unloading can hold nothing new.
        const Scene* scene = pool->GetNode().GetScene();
        if (pool->IsAlive() && (!scene || scene->IsLoaded()) && pool->PoolName() == poolName) return pool;
    }
    return nullptr;
}

SpawnPool& SpawnPool::Named(std::string_view poolName) {
    if (SpawnPool* pool = Find(poolName)) return *pool;
    World& world = World::Main();
    // An active scene is preferred; otherwise the loop below takes the first loaded one.
    Scene* scene = world.ActiveScene();
    // Between the scenes (the last one unloading, the next not yet there) the pool lives on in the one still loaded,
    // the persistent one.
    for (const auto& loaded : world.Scenes()) {
        if (!scene && loaded->IsLoaded()) scene = loaded.get();
    }
    if (!scene) throw std::logic_error(fmt::format("pool {} needs a scene to live in", poolName));
    // The node bears the pool's name, so PoolName gives it for a component with an empty name of
    // its own, and the next call finds this pool.
    Node* node = scene->CreateRoot(std::string(poolName));
    return *node->AddComponent<SpawnPool>();
}

SpawnPool* SpawnPool::OwnerOf(const Node& node) {
    for (SpawnPool* pool : Pools()) {
        if (pool->IsAlive() && pool->CopyOf(node)) return pool;
    }
    return nullptr;
}

// Unlike Despawn, which throws for a node the pool does not know, this returns false and leaves
// the node alone.
bool SpawnPool::Recycle(Node& node) {
    SpawnPool* pool = OwnerOf(node);
    if (!pool) return false;
    pool->Despawn(node);
    return true;
}

const std::string& SpawnPool::PoolName() const { return name.empty() ? GetNode().Name() : name; }

void SpawnPool::OnCreate() {
    Pools().push_back(this);
    for (size_t i = 0; i < preload.size(); ++i) {
        const Preload& entry = preload[i];
        const Node* original = entry.object.Get();
        // A prefab is looked up only when the entry refers to no object, so the object wins if
        // both are given.
        if (!original && !entry.prefab.empty()) original = &Assets::Main().Prefab(entry.prefab);
        if (!original)
            throw ContentError(
                fmt::format("{}: SpawnPool.preload[{}]: names no prefab or object", GetNode().Path(), i));
        Prewarm(*original, entry.count);
    }
}

void SpawnPool::OnDestroy() { std::erase(Pools(), this); }

// Covers a pool destroyed without OnDestroy; after OnDestroy there is nothing left to erase.
SpawnPool::~SpawnPool() { std::erase(Pools(), this); }

SpawnPool::Copy* SpawnPool::CopyOf(const Node& node) {
    for (Copy& copy : copies) {
        if (copy.node.Get() == &node) return &copy;
    }
    return nullptr;
}

const SpawnPool::Copy* SpawnPool::CopyOf(const Node& node) const { return const_cast<SpawnPool*>(this)->CopyOf(node); }

// Preload entries are tried in order, by the object's name and then by the prefab's. Other names
// go to the assets, so a prefab can be spawned without being preloaded.
const Node& SpawnPool::TemplateNamed(std::string_view templateName) {
    for (const Preload& entry : preload) {
        if (entry.object && entry.object->Name() == templateName) return *entry.object;
        if (!entry.prefab.empty() && entry.prefab == templateName) return Assets::Main().Prefab(entry.prefab);
    }
    return Assets::Main().Prefab(templateName);
}

SpawnPool::Copy& SpawnPool::Make(const Node& original, bool awake, Vec3 position, Quat rotation, Node* parent) {
    Node* node = World::Main().InstantiateAt(original, parent ? parent : &GetNode(), position, rotation, awake);
    Copy& copy = copies.emplace_back();
    // Copies are matched to their original by this id, which Spawn and Prewarm compare.
    copy.original = original.InstanceId();
    copy.node = Ref<Node>(node);
    // A copy made awake counts as handed out; Prewarm makes them asleep, ready for Spawn.
    copy.spawned = awake;
    return copy;
}

namespace {
// Tells the listeners of a pooled object, each inside its own guard.
template <typename F>
void TellListeners(Node& node, F&& tell) {
    std::vector<SpawnListener*> listeners;
    node.GetComponentsInChildren<SpawnListener>(listeners, true);
    for (SpawnListener* listener : listeners) Guard("SpawnListener", [&] { tell(*listener); });
}
}  // namespace

Node* SpawnPool::Spawn(std::string_view templateName, Vec3 position, Quat rotation, Node* parent) {
    return Spawn(TemplateNamed(templateName), position, rotation, parent);
}

Node* SpawnPool::Spawn(const Node& original, Vec3 position, Quat rotation, Node* parent) {
    const uint64_t id = original.InstanceId();
    // Copies destroyed by someone else leave the pool here.
    std::erase_if(copies, [this](const Copy& copy) {
        const bool gone = !copy.node || copy.node->IsDestroying();
        // A destroyed copy may still have had a despawn waiting. Without this the count would
        // never get back to 0 and Update would keep scanning.
        if (gone && copy.despawnAt >= 0) --waitingDespawns;
        return gone;
    });
    for (Copy& copy : copies) {
        if (copy.spawned || copy.original != id) continue;
        Node& node = *copy.node;
        copy.spawned = true;
        // The parent comes first because the world position and rotation are worked out against
        // it. Waking comes last, so the object wakes already in place.
        node.SetParent(parent ? parent : &GetNode(), false);
        node.SetWorldPosition(position);
        node.SetWorldRotation(rotation);
        node.SetActive(true);
        // A listener may spawn or despawn in turn and so change the list, which is why `copy` is
        // not used after this.
        TellListeners(node, [this](SpawnListener& l) { l.OnSpawned(*this); });
        return &node;
    }
    Node* made = Make(original, true, position, rotation, parent).node.Get();
    if (made) TellListeners(*made, [this](SpawnListener& l) { l.OnSpawned(*this); });
    return made;
}

void SpawnPool::Despawn(Node& node) {
    Copy* copy = CopyOf(node);
    if (!copy) throw std::invalid_argument(fmt::format("{} was not spawned by pool {}", node.Name(), PoolName()));
    // Any waiting time is dropped first, so that it cannot strike the copy's next use.
    if (copy->despawnAt >= 0) {
        copy->despawnAt = -1;
        --waitingDespawns;
    }
    if (!copy->spawned) return;
    // Marked before the node sleeps and the listeners hear of it, so a nested Despawn of the same
    // node returns early.
    copy->spawned = false;
    node.SetActive(false);
    // A copy spawned under another parent comes back to the pool's node.
    if (node.Parent() != &GetNode()) node.SetParent(&GetNode(), false);
    TellListeners(node, [](SpawnListener& l) { l.OnDespawned(); });
}

void SpawnPool::Despawn(Node& node, double seconds) {
    Copy* copy = CopyOf(node);
    if (!copy) throw std::invalid_argument(fmt::format("{} was not spawned by pool {}", node.Name(), PoolName()));
    if (!copy->spawned) return;
    // Counted only if no time was set; a later call just replaces it. At time 10 a delay of 2
    // gives 12, and a call at 11 with 3 moves it to 14 with the count still 1.
    if (copy->despawnAt < 0) ++waitingDespawns;
    // A negative delay counts as 0, which leaves the despawn to the next Update.
    copy->despawnAt = GameNow() + std::max(0.0, seconds);
}

void SpawnPool::DespawnAll() {
    // By index, since a listener told of a despawn may add copies during the loop.
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].node && copies[i].spawned) Despawn(*copies[i].node);
    }
}

void SpawnPool::Prewarm(const Node& original, int count) {
    const uint64_t id = original.InstanceId();
    const auto have = std::count_if(copies.begin(), copies.end(), [id](const Copy& c) { return c.original == id; });
    // Tops up to `count` and counts copies in use as well: with 3 there, a count of 5 makes 2
    // more, and a count of 2 makes none.
    for (auto i = have; i < count; ++i) Make(original, false, Vec3(0), Quat(1, 0, 0, 0), nullptr);
}

bool SpawnPool::IsSpawned(const Node& node) const {
    const Copy* copy = CopyOf(node);
    // The node is checked too, because a copy destroyed elsewhere keeps its mark until the next
    // Spawn clears it out.
    return copy && copy->spawned && copy->node;
}

size_t SpawnPool::SpawnedCount() const {
    return static_cast<size_t>(
        std::count_if(copies.begin(), copies.end(), [](const Copy& c) { return c.spawned && c.node; }));
}

void SpawnPool::Update() {
    if (waitingDespawns == 0) return;
    const double now = GameNow();
    // By index: a despawn hook may spawn or despawn others.
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].despawnAt >= 0 && now >= copies[i].despawnAt) {
            if (copies[i].node) {
                // Despawn resets the time and lowers the count itself; the other branch does so by
                // hand because there is no node left to pass.
                Despawn(*copies[i].node);
            } else {
                copies[i].despawnAt = -1;
                --waitingDespawns;
            }
        }
    }
}

}  // namespace Engine
