/*
 * Hands out and takes back views through a map from a state's exact class to its pool. The map is
 * built from the settings on first use, and each lookup goes through Init, so calls made before
 * OnCreate work too.
 */
#include "board/ui/states/DictionaryTypeSpawner.h"

#include <stdexcept>

#include "base/Describe.h"
#include "core_ext/pools/SimplePool.h"

namespace Dravik {

DESCRIBE(DictionaryTypeSpawner)
DESCRIBE_NESTED(DictionaryTypeSpawner::PoolSetting, DictionaryTypeSpawnerPoolSetting)
void DictionaryTypeSpawner::PoolSetting::Describe(Engine::Type<PoolSetting>& type) {
    type.Field("StateType", &PoolSetting::StateType);
    type.Field("Pool", &PoolSetting::Pool);
}
void DictionaryTypeSpawner::Describe(Engine::Type<DictionaryTypeSpawner>& type) {
    type.Field("elementSetting", &DictionaryTypeSpawner::_elementSetting);
}

void DictionaryTypeSpawner::Init() {
    if (_pools) return;
    // Filled locally and stored only when complete, so after a duplicate throws, _pools stays
    // unset and the next call throws again.
    std::unordered_map<const Engine::TypeInfo*, Engine::Ref<SimplePool>> pools;
    for (const PoolSetting& setting : _elementSetting) {
        const Engine::TypeInfo* type = setting.StateType.Type();
        if (!pools.emplace(type, setting.Pool).second)
            throw std::invalid_argument(GetNode().Path() + ": _elementSetting names " +
                                        setting.StateType.AssemblyQualifiedName() + " twice");
    }
    _pools = std::move(pools);
}

SimplePool* DictionaryTypeSpawner::PoolOf(const Engine::Object& state) {
    Init();
    auto found = _pools->find(&state.GetType());
    return found == _pools->end() ? nullptr : found->second.Get();
}

Engine::Node* DictionaryTypeSpawner::Spawn(const Engine::Object& state, Engine::Node& parent) {
    SimplePool* pool = PoolOf(state);
    return pool ? pool->Spawn(parent) : nullptr;
}

// The state must be of the class the view was spawned for, since its class alone picks the pool
// that takes the view back.
void DictionaryTypeSpawner::DeSpawn(const Engine::Object& state, Engine::Node& view) {
    if (SimplePool* pool = PoolOf(state)) pool->DeSpawn(view);
}

void DictionaryTypeSpawner::DeSpawnAll() {
    Init();
    for (auto& [type, pool] : *_pools)
        if (pool) pool->DeSpawnAll();
}

}  // namespace Dravik
