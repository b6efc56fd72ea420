#include "core/config/CurrentBundle.h"

#include "core/config/BundleManager.h"
#include "core/tools/NativeTools.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Device.h"

namespace Dravik {

PlatformType CurrentBundle::platform() {
    if (cachedPlatform == PlatformType::NONE) cachedPlatform = autoPlatform();
    return cachedPlatform;
}

PlatformType CurrentBundle::autoPlatform() {
    const BundleManager* manager = BundleManager::Instance();
    if (manager && IsAndroid(manager->ForcePlatform)) return manager->ForcePlatform;
    return PlatformType::ANDROID;
}

bool CurrentBundle::IsAndroid(PlatformType type) {
    switch (type) {
        case PlatformType::ANDROID:
        case PlatformType::AMAZON:
        case PlatformType::SAMSUNG:
        case PlatformType::XIAOMI:
        case PlatformType::BAZAAR:
        case PlatformType::HUAWEI:
        case PlatformType::RUSTORE: return true;
        default: return false;
    }
}

PlatformType CurrentBundle::GetCommonPlatformType() {
#if defined(__ANDROID__)
    return PlatformType::ANDROID;
#elif defined(__APPLE__)
    return PlatformType::MAC;
#elif defined(_WIN32)
    return PlatformType::WIN;
#else
    return PlatformType::FAKE;
#endif
}

std::string CurrentBundle::RunningPlatformName() {
    const std::string_view store = PlatformTypeName(platform());
    if (Engine::Device::Current().IsAndroid() || GetCommonPlatformType() == PlatformType::ANDROID)
        return std::string(store);
#if defined(__APPLE__)
    constexpr std::string_view system = "macOS";
#elif defined(_WIN32)
    constexpr std::string_view system = "Windows";
#elif defined(__linux__)
    constexpr std::string_view system = "Linux";
#else
    constexpr std::string_view system = "a";
#endif
    return fmt::format("{} desktop ({} build)", system, store);
}

std::string CurrentBundle::PlatformName() { return PlatformName(platform()); }

std::string CurrentBundle::PlatformName(PlatformType type) {
    switch (type) {
        case PlatformType::AMAZON: return "Amazon Appstore";
        case PlatformType::SAMSUNG: return "Galaxy Store";
        case PlatformType::XIAOMI: return "MI App Store";
        case PlatformType::IOS: return "App Store";
        case PlatformType::WEB: return "Facebook";
        case PlatformType::BAZAAR: return "Cafe Bazaar";
        default: return "Google Play";
    }
}

const std::string& CurrentBundle::identifier() { return Engine::AppInfo::Current().identifier; }
const std::string& CurrentBundle::version() { return Engine::AppInfo::Current().version; }
const std::string& CurrentBundle::name() { return Engine::AppInfo::Current().productName; }

std::string CurrentBundle::revision() {
    const BundleManager* manager = BundleManager::Instance();
    return fmt::format("{}", manager ? manager->Revision : 0);
}

std::string CurrentBundle::fullInfo() {
    const auto facts = Engine::DeviceFacts::Read();
    const auto& app = Engine::AppInfo::Current();
    std::string text = fmt::format("device: {} {} {} proc: {}", facts.model, facts.name, facts.type, facts.processor);
    text += fmt::format("\r\nmemory: base {} video {}", facts.systemMemoryMb, facts.graphicsMemoryMb);
    text += fmt::format("\r\nproc: {} MHz os: {}", facts.processorMhz, facts.operatingSystem);
    text += fmt::format("\r\nbundle: {} v.{}({}) for {} u{}", identifier(), version(), revision(),
                        RunningPlatformName(), app.version);
    text += fmt::format("\r\ninst: {} - {}  {}", app.installerName, app.installMode, identifier());
    text += fmt::format("\r\nUDID: {}", NativeTools::IMEI());
    // Only a phone has an IMEI line; the desktop's one id is its UDID.
    if (Engine::Device::Current().IsAndroid()) text += fmt::format("\r\nIMEI: {}", NativeTools::IMEI());
    text += fmt::format("\r\nlang: device: {}  game: {}", facts.systemLanguage,
                        gameLanguageName ? gameLanguageName() : std::string("N"));
    if (!InfoCollector.Empty()) InfoCollector.Raise(text);
    return text;
}

}  // namespace Dravik
