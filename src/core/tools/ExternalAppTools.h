#pragma once
// Which other applications are installed: for the cross-promotion of the maker's other games and for opening the
// social network's own application.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Routine.h"

namespace Dravik {

/// Answers "is this package installed" from a cached, lower-cased package list that is dropped whenever the game
/// is paused. The cache fills either slowly in the background (CachePackages, one package per 100 ms) or, when a
/// question comes first, all at once; a list that cannot be read answers false.
class ExternalAppTools {
public:
    /// Whether the package (any letter case) is installed; launches it when asked and present.
    static bool CheckPackageAppIsPresent(std::string_view package, bool launchIfPresent = false);
    static void CheckPackageAppIsPresentFinalize() {}
    /// Fills the cache one package per 100 ms of real time.
    static Engine::Task<void> CachePackages();
    static void ClearAppsCache();
    /// Opens the link with the system; the package is not used.
    static void OpenAppOrLink(std::string_view bundle, std::string_view url);
    /// Empties the cache when the game goes to the background, so that a later question sees new installs.
    static void OnPaused(bool paused);
    /// Subscribes to the call queue's pause signal; once per launch.
    static void Init();

    static const std::vector<std::string>& InstalledApps() { return installedApps; }
    static bool IsCacheComplete() { return cacheComplete; }

private:
    static bool PackageInstalled(std::string_view package);
    static void LaunchApp(std::string_view package);
    static void LoadAppList();
    static void DisposeObjects();
    static void Add(std::string_view name);

    static inline std::vector<std::string> installedApps;
    static inline bool cacheComplete = false;
    // Counts cache clears, so that a slow fill started before one stops.
    static inline uint64_t generation = 0;
    // The package list between a load and the next release.
    static inline std::optional<std::vector<std::string>> appList;
};

}  // namespace Dravik
