#include "core/config/DataManager.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/BundleManager.h"
#include "engine/assets/Assets.h"

namespace Dravik {

DESCRIBE(DataManager)

void DataManager::Describe(Engine::Type<DataManager>& type) {
    type.Field("allAssets", &DataManager::allAssets);
    type.Field("bundles", &DataManager::bundles);
}

DataManager::DataManager() {
    if (!instance) instance = Engine::Ref<DataManager>(this);
}

void DataManager::OnAssetEnabled() {
    instance = Engine::Ref<DataManager>(this);
    cachedAssets.reset();
}

DataManager* DataManager::Instance() {
    if (!instance) LoadInstance();
    return instance.Get();
}

void DataManager::LoadInstance() {
    auto& assets = Engine::Assets::Main();
    const std::string path = fmt::format("settings/{}", ManagerFilename);
    if (!assets.Locate(path + ".json")) return;
    assets.Load<DataManager>(path);
}

const std::vector<Engine::Ref<Engine::Asset>>* DataManager::AllAssets() {
    DataManager* manager = Instance();
    return manager ? &manager->allAssets : nullptr;
}

BundleManager* DataManager::Bundles() {
    DataManager* manager = Instance();
    return manager ? manager->bundles.Get() : nullptr;
}

Engine::Asset* DataManager::Get(const Engine::TypeInfo& type) {
    if (!cachedAssets) {
        const auto* all = AllAssets();
        if (!all) return nullptr;
        // Stored before it is filled: a duplicate leaves the assets before it reachable, as the error says.
        cachedAssets = std::make_unique<std::unordered_map<const Engine::TypeInfo*, Engine::Ref<Engine::Asset>>>();
        cachedAssets->reserve(all->size());
        for (const auto& asset : *all) {
            if (!asset) continue;
            auto [it, added] = cachedAssets->emplace(&asset->GetType(), asset);
            if (!added) {
                throw Engine::ContentError(fmt::format("{}.json: allAssets: {} and {} are both a {}",
                                                       instance ? instance->Path() : "settings/DataManager",
                                                       it->second->Path(), asset->Path(), asset->GetType().Name()));
            }
        }
    }
    auto it = cachedAssets->find(&type);
    return it == cachedAssets->end() || !it->second ? nullptr : it->second.Get();
}

void DataManager::Reset() {
    instance.Reset();
    cachedAssets.reset();
}

}  // namespace Dravik
