#pragma once
// The typed singleton of a configuration asset.
#include "base/Ref.h"
#include "core/config/DataManager.h"

namespace Dravik {

/// A configuration asset class with one instance, found through the registry. Instance() answers null while the
/// registry lists no asset of the class, and asks again on the next call.
template <typename T>
class DataAssetInstance : public Engine::Asset {
public:
    static T* Instance() {
        if (!instance) instance = Engine::Ref<T>(DataManager::Get<T>());
        return instance.Get();
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Dravik
