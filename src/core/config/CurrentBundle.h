#pragma once
// The static facts of the running build: platform, store, identifier, version and a device report.
#include <functional>
#include <string>

#include "base/Event.h"
#include "core/config/PlatformType.h"

namespace Dravik {

/// Answers what build is running. The platform needs the bundle registry; without one it counts as ANDROID.
class CurrentBundle {
public:
    /// The cached platform; computed from the registry on first read.
    static PlatformType platform();
    /// Replaces the cached platform; NONE makes the next read compute it again.
    static void platform(PlatformType value) { cachedPlatform = value; }
    /// The registry's forced platform when it is an Android store, else ANDROID.
    static PlatformType autoPlatform();
    static bool IsAndroid(PlatformType type);
    /// The platform of the operating system the game runs on: the desktop counts as FAKE.
    static PlatformType GetCommonPlatformType();
    /// What the game runs on, for the report: on a phone its store platform ("ANDROID"); on the desktop, which stands
    /// in for that store's build (its services' settings, links and server paths follow the platform), the system
    /// with that platform ("Linux desktop (ANDROID build)").
    static std::string RunningPlatformName();
    /// The store's display name for the platform ("Google Play").
    static std::string PlatformName();
    static std::string PlatformName(PlatformType type);
    static const std::string& identifier();
    static const std::string& defaultBundleName() { return identifier(); }
    static const std::string& version();
    static const std::string& name();
    static std::string revision();
    /// The device and build report of the system-information window and the support mail; the device id is its
    /// UDID line, and on a phone its IMEI line too.
    static std::string fullInfo();

    /// Report extenders; each may append lines (a CR LF, then its text) to the text it is given.
    static inline Engine::Event<std::string&> InfoCollector;
    /// The name of the game's current language for the report; the localization fills it at start.
    static inline std::function<std::string()> gameLanguageName;

private:
    static inline PlatformType cachedPlatform = PlatformType::NONE;
};

}  // namespace Dravik
