#pragma once
// A small pool of one template, kept by the pool object itself.
#include <unordered_set>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Hands out copies of its template, reusing the last one given back first; it never destroys a copy. The
/// template itself is never shown. Giving back an object it did not hand out changes nothing.
class SimplePool : public Engine::Component {
    DESCRIBED(SimplePool, Engine::Component)

public:
    /// An active copy under `owner`: a free one moved there keeping its local placement, else a new one.
    Engine::Node* Spawn(Engine::Node& owner);
    template <typename T>
    T* Spawn(Engine::Node& owner) {
        Engine::Node* node = Spawn(owner);
        return node ? node->GetComponent<T>() : nullptr;
    }
    void DeSpawn(Engine::Node& node);
    void DeSpawn(Engine::Component& component) { DeSpawn(component.GetNode()); }
    void DeSpawnAll();

    size_t FreeCount() const { return _despawnPool.size(); }
    size_t SpawnedCount() const { return _setActiveObjects.size(); }

    Engine::Ref<Engine::Node> _prefab;

protected:
    void OnCreate() override;

private:
    void PutBack(Engine::Node& node);

    std::vector<Engine::Ref<Engine::Node>> _despawnPool;
    std::unordered_set<uint64_t> _setActiveObjects;  // instance ids of the copies handed out
    std::vector<Engine::Ref<Engine::Node>> spawned;
};

}  // namespace Dravik
