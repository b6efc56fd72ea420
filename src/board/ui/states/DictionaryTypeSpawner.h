#pragma once
// Pools of views keyed by the exact class of what they show.
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"

namespace Dravik {

class SimplePool;

/// One pool per class (a state class and the pool of its view). A class without a pool gets no view, and a
/// subclass does not use its base's pool; two settings for one class are a content error, thrown on first use.
class DictionaryTypeSpawner : public Engine::Component {
    DESCRIBED(DictionaryTypeSpawner, Engine::Component)

public:
    struct PoolSetting {
        DESCRIBED_STRUCT(PoolSetting)

    public:
        TypeSerialized StateType;
        Engine::Ref<SimplePool> Pool;
    };

    void Init();
    /// A view from the pool of the object's class, under `parent`; null when that class has none.
    Engine::Node* Spawn(const Engine::Object& state, Engine::Node& parent);
    void DeSpawn(const Engine::Object& state, Engine::Node& view);
    void DeSpawnAll();

    std::vector<PoolSetting> _elementSetting;

protected:
    void OnCreate() override { Init(); }

private:
    SimplePool* PoolOf(const Engine::Object& state);

    std::optional<std::unordered_map<const Engine::TypeInfo*, Engine::Ref<SimplePool>>> _pools;
};

}  // namespace Dravik
