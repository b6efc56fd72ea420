#pragma once
// The settings of one store build: an application identifier on one store platform, with one settings asset per
// service.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/config/PlatformType.h"
#include "engine/assets/Asset.h"

namespace Dravik {

class Bundle;

/// One service's settings inside a bundle (billing, ads, analytics...); each service derives its own.
class BundleData : public Engine::Asset {
    DESCRIBED(BundleData, Engine::Asset)

public:
    Bundle* Owner() const { return owner.Get(); }
    bool IsIOS() const;
    bool IsAndroid() const;

private:
    friend class Bundle;
    Engine::Ref<Bundle> owner;
};

/// General-purpose settings that nothing reads yet.
class BundleDataMisc : public BundleData {
    DESCRIBED(BundleDataMisc, BundleData)

public:
    std::vector<std::string> parameterList;
};

/// The bundle of one application identifier on one store platform (content/settings/bundles/).
class Bundle : public Engine::Asset {
    DESCRIBED(Bundle, Engine::Asset)

public:
    /// The first entry that is a T or derives from it, or null.
    template <typename T>
    T* GetData() const {
        for (const auto& entry : data) {
            if (auto* typed = dynamic_cast<T*>(entry.Get())) return typed;
        }
        return nullptr;
    }

    std::string BundleName;
    PlatformType Platform = PlatformType::NONE;
    std::vector<Engine::Ref<BundleData>> data;

protected:
    void OnAssetEnabled() override;
};

}  // namespace Dravik
