/*
 * Answers whether a package is installed and can launch it. Two lists are shared: the raw system
 * list, held only while needed, and the lower-cased cache, which answers questions once complete.
 * A question fills the cache at once, while the coroutine fills it step by step and gives up if
 * the state changes under it. Pausing clears the cache and starts a new generation.
 */
#include "core/tools/ExternalAppTools.h"

#include <algorithm>

#include "base/Log.h"
#include "core/queue/Delay.h"
#include "core/tools/NativeTools.h"
#include "core/tools/StringUtils.h"
#include "platform/services/AppPackages.h"

namespace Dravik {

bool ExternalAppTools::CheckPackageAppIsPresent(std::string_view package, bool launchIfPresent) {
    const bool present = PackageInstalled(package);
    if (present && launchIfPresent) LaunchApp(package);
    // Released only after the launch, which reads the same raw list.
    DisposeObjects();
    return present;
}

bool ExternalAppTools::PackageInstalled(std::string_view package) {
    // A partial cache (a slow fill still running or stopped) is never trusted: the whole list is read now.
    if (!cacheComplete) {
        LoadAppList();
        // The cache stays incomplete here, so the next question tries to read the list again.
        if (!appList) return false;
        for (const auto& name : *appList) Add(name);
        cacheComplete = true;
    }
    const std::string wanted = StringUtils::ToLower(package);
    return std::find(installedApps.begin(), installedApps.end(), wanted) != installedApps.end();
}

Engine::Task<void> ExternalAppTools::CachePackages() {
    if (cacheComplete) {
        DisposeObjects();
        co_return;
    }
    // Remembered so that a clear during any of the waits below can be noticed: the clear raises
    // the counter and the numbers differ.
    const uint64_t started = generation;
    LoadAppList();
    Engine::RealSeconds settle(0.1);
    co_await settle;
    if (!appList) co_return;
    const size_t count = appList->size();
    for (size_t i = 0; i < count; ++i) {
        Engine::RealSeconds step(0.1);
        co_await step;
        // During the wait a question may have released the list or completed the cache, or a pause
        // may have cleared it. Going on would read a missing list or mix old names into a new
        // cache.
        if (!appList || generation != started || cacheComplete) co_return;
        if (i < appList->size()) Add((*appList)[i]);
    }
    cacheComplete = true;
    DisposeObjects();
}

void ExternalAppTools::Add(std::string_view name) {
    if (StringUtils::IsBlank(name)) return;
    std::string lower = StringUtils::ToLower(name);
    // Names a stopped slow fill left behind are met again by the full read, so duplicates are
    // dropped here.
    if (std::find(installedApps.begin(), installedApps.end(), lower) == installedApps.end()) {
        installedApps.push_back(std::move(lower));
    }
}

void ExternalAppTools::ClearAppsCache() {
    installedApps.clear();
    cacheComplete = false;
    ++generation;
}

void ExternalAppTools::OnPaused(bool paused) {
    if (paused) ClearAppsCache();
}

void ExternalAppTools::Init() {
    // Removing the key first leaves a single subscription even if this runs again.
    Delay::OnPaused.RemoveAll(Engine::Key("ExternalAppTools"));
    Delay::OnPaused.Add(Engine::Key("ExternalAppTools"), [](bool paused) { OnPaused(paused); });
}

void ExternalAppTools::OpenAppOrLink(std::string_view, std::string_view url) { NativeTools::OpenURL(url); }

void ExternalAppTools::LaunchApp(std::string_view package) {
    // A list filled by the slow cache was released already; the launch needs the system's own names.
    LoadAppList();
    if (!appList) return;
    for (const auto& name : *appList) {
        if (name.empty() || name != package) continue;
        try {
            // Only a successful launch ends the search; a refusal or an exception moves on to the
            // next match.
            if (Engine::AppPackages::Current().Launch(name)) return;
        } catch (const std::exception& e) {
            Engine::Log::Error("ExternalAppTools: {{{}}} Launch error! {}", name, e.what());
        }
    }
}

void ExternalAppTools::LoadAppList() {
    // A list already held is reused, so a fresh read needs DisposeObjects first.
    if (!appList) appList = Engine::AppPackages::Current().InstalledPackages();
}

void ExternalAppTools::DisposeObjects() { appList.reset(); }

}  // namespace Dravik
