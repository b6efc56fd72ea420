#include "core/config/BundleManager.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/CurrentBundle.h"
#include "core/config/DataManager.h"

namespace Dravik {

DESCRIBE(BundleManager)

void BundleManager::Describe(Engine::Type<BundleManager>& type) {
    type.Field("ForcePlatform", &BundleManager::ForcePlatform);
    type.Field("DefaultIndentifier", &BundleManager::DefaultIndentifier);
    type.Field("Revision", &BundleManager::Revision);
    type.Field("bundles", &BundleManager::bundles);
}

BundleManager* BundleManager::Instance() { return DataManager::Bundles(); }

Bundle* BundleManager::CurrentBundle() {
    if (!currentBundle) {
        currentBundle = Engine::Ref<Bundle>(FindBundle(Dravik::CurrentBundle::identifier(), PlatformType::NONE));
    }
    return currentBundle.Get();
}

Bundle* BundleManager::FindBundle(std::string_view bundleName, PlatformType platform, bool) {
    BundleManager* manager = Instance();
    if (!manager) return nullptr;
    if (platform == PlatformType::NONE) platform = Dravik::CurrentBundle::platform();
    std::vector<Bundle*> named;
    for (const auto& bundle : manager->bundles) {
        if (bundle && bundle->BundleName == bundleName) named.push_back(bundle.Get());
    }
    if (named.empty()) {
        Engine::Log::Warning("There is no bundles for {}", bundleName);
        return nullptr;
    }
    for (Bundle* bundle : named) {
        if (bundle->Platform == platform) return bundle;
    }
    const PlatformType common = Dravik::CurrentBundle::GetCommonPlatformType();
    for (Bundle* bundle : named) {
        if (bundle->Platform == common) return bundle;
    }
    return named.front();
}

std::string BundleManager::CurrentPlatformName() { return Dravik::CurrentBundle::PlatformName(); }

}  // namespace Dravik
