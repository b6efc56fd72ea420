#include "core/config/Bundle.h"

#include "base/Describe.h"
#include "core/config/CurrentBundle.h"

namespace Dravik {

DESCRIBE(BundleData)
DESCRIBE(BundleDataMisc)
DESCRIBE(Bundle)

DESCRIBE_ENUM(PlatformType, {"NONE", 0}, {"ANDROID", 1}, {"AMAZON", 2}, {"CLOUDMOO", 3}, {"SAMSUNG", 4}, {"XIAOMI", 5},
              {"UDP", 6}, {"MAC", 7}, {"IOS", 8}, {"WIN", 9}, {"TIZEN", 10}, {"WEB", 11}, {"FAKE", 12}, {"BAZAAR", 25},
              {"HUAWEI", 26}, {"RUSTORE", 27}, {"APPBAZAR", 28})

std::string_view PlatformTypeName(PlatformType type) {
    const Engine::EnumDescription* names = Engine::FindEnum(typeid(PlatformType));
    return names ? names->NameOf(static_cast<int64_t>(type)) : std::string_view();
}

void BundleData::Describe(Engine::Type<BundleData>&) {}

void BundleDataMisc::Describe(Engine::Type<BundleDataMisc>& type) {
    type.Field("parameterList", &BundleDataMisc::parameterList);
}

void Bundle::Describe(Engine::Type<Bundle>& type) {
    type.Field("BundleName", &Bundle::BundleName).Required();
    type.Field("Platform", &Bundle::Platform).Required();
    type.Field("data", &Bundle::data);
}

bool BundleData::IsIOS() const { return owner && owner->Platform == PlatformType::IOS; }

bool BundleData::IsAndroid() const { return owner && CurrentBundle::IsAndroid(owner->Platform); }

void Bundle::OnAssetEnabled() {
    for (auto& entry : data) {
        if (entry) entry->owner = Engine::Ref<Bundle>(this);
    }
}

}  // namespace Dravik
