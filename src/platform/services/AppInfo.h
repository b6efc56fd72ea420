#pragma once
// What the program and the machine say about themselves, for the build report and the store bundle.
#include <cstdint>
#include <string>

namespace Engine {

/// The running application's identity. The program sets it once at start; the defaults are the game's own.
struct AppInfo {
    std::string identifier = "net.mendwick.game";
    std::string version;
    std::string productName = "Mendwick";
    std::string installerName = "none";
    std::string installMode = "DeveloperBuild";

    static AppInfo& Current();
};

/// Facts about the machine; a fact that cannot be read is "unknown" or 0.
struct DeviceFacts {
    std::string model;
    std::string name;
    std::string type;
    std::string processor;
    int64_t processorMhz = 0;
    int64_t systemMemoryMb = 0;
    int64_t graphicsMemoryMb = 0;
    std::string operatingSystem;
    std::string systemLanguage;

    static DeviceFacts Read();
};

}  // namespace Engine
