#pragma once
// The registry of store bundles and the choice of the running build's bundle.
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "core/config/Bundle.h"

namespace Dravik {

/// Lists every bundle and the store platform this build is made for (content/settings/Bundles.json, reached
/// through the configuration registry). Without a bundle for the running application identifier the lookups
/// warn and answer null, and each service runs without its settings.
class BundleManager : public Engine::Asset {
    DESCRIBED(BundleManager, Engine::Asset)

public:
    static BundleManager* Instance();
    /// The running application's bundle, chosen on first use; a null answer is not remembered.
    static Bundle* CurrentBundle();
    /// The bundle of that identifier for the platform (NONE: the running platform), falling back to the bundle of
    /// the operating system's platform and then to the first listed; null when none has the identifier.
    static Bundle* FindBundle(std::string_view bundleName, PlatformType platform, bool createIfMissing = false);
    template <typename T>
    static T* GetData() {
        Bundle* bundle = CurrentBundle();
        return bundle ? bundle->GetData<T>() : nullptr;
    }
    static std::string CurrentPlatformName();
    /// Forgets the chosen bundle (tests).
    static void Reset() { currentBundle.Reset(); }

    PlatformType ForcePlatform = PlatformType::NONE;
    std::string DefaultIndentifier;
    int32_t Revision = 0;
    std::vector<Engine::Ref<Bundle>> bundles;

private:
    static inline Engine::Ref<Bundle> currentBundle;
};

}  // namespace Dravik
