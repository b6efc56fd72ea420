/*
 * Lends out copies of one prefab and takes them back for reuse. Spawn prefers a returned copy and
 * instantiates only when none is left. The id set decides whether a returned node belongs here,
 * and the spawned list lets DeSpawnAll reach the copies still out.
 */
#include "core_ext/pools/SimplePool.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(SimplePool)

void SimplePool::Describe(Engine::Type<SimplePool>& type) { type.Field("prefab", &SimplePool::_prefab).Required(); }

void SimplePool::OnCreate() {
    if (_prefab && _prefab->ActiveSelf()) _prefab->SetActive(false);
}

Engine::Node* SimplePool::Spawn(Engine::Node& owner) {
    Engine::Node* node = nullptr;
    while (!_despawnPool.empty() && !node) {
        node = _despawnPool.back().Get();  // a copy destroyed meanwhile is skipped
        _despawnPool.pop_back();
    }
    if (node) {
        node->SetParent(&owner, false);
    } else {
        if (!_prefab) throw std::logic_error(GetNode().Path() + ": SimplePool has no prefab");
        node = Engine::World::Main().Instantiate(*_prefab, &owner);
    }
    node->SetActive(true);
    _setActiveObjects.insert(node->InstanceId());
    spawned.emplace_back(node);
    return node;
}

void SimplePool::PutBack(Engine::Node& node) {
    node.SetActive(false);
    node.SetParent(&GetNode(), false);
    _despawnPool.emplace_back(&node);
}

void SimplePool::DeSpawn(Engine::Node& node) {
    // Erasing the id also tests it: a foreign node or a second return finds none, so a copy cannot
    // enter the free list twice.
    if (!_setActiveObjects.erase(node.InstanceId())) return;
    std::erase_if(spawned, [&](const auto& ref) { return !ref || ref.Get() == &node; });
    PutBack(node);
}

void SimplePool::DeSpawnAll() {
    // PutBack leaves this list alone, so it can be walked here and cleared afterwards.
    for (const auto& node : spawned) {
        if (node) PutBack(*node);
    }
    spawned.clear();
    _setActiveObjects.clear();
}

}  // namespace Dravik
