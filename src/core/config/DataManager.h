#pragma once
// The registry of the game's configuration assets.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "engine/assets/Asset.h"

namespace Dravik {

class BundleManager;

/// Lists every configuration asset of the game (content/settings/DataManager.json) and finds one by its exact
/// class. Without the registry file every lookup answers null and is tried again next time; two assets of one
/// class are a content error, raised by the first lookup.
class DataManager : public Engine::Asset {
    DESCRIBED(DataManager, Engine::Asset)

public:
    static constexpr std::string_view ManagerFilename = "DataManager";

    DataManager();

    /// The registry in use, loading "settings/DataManager" when none is; null when there is no such file.
    static DataManager* Instance();
    static bool IsLoaded() { return static_cast<bool>(instance); }
    static void LoadInstance();
    static const std::vector<Engine::Ref<Engine::Asset>>* AllAssets();
    static BundleManager* Bundles();

    /// The asset whose class is exactly `type` (a subclass is not found through its base), or null.
    static Engine::Asset* Get(const Engine::TypeInfo& type);
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Get(T::StaticType()));
    }

    /// Forgets the registry and its lookup table (tests).
    static void Reset();

protected:
    void OnAssetEnabled() override;

private:
    std::vector<Engine::Ref<Engine::Asset>> allAssets;
    Engine::Ref<BundleManager> bundles;

    static inline Engine::Ref<DataManager> instance;
    static inline std::unique_ptr<std::unordered_map<const Engine::TypeInfo*, Engine::Ref<Engine::Asset>>> cachedAssets;
};

}  // namespace Dravik
