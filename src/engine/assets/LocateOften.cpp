/*
 * Keeps a map from relative path to the file the asset store found, and asks the store only for
 * paths not in it.
 */
#include "engine/assets/LocateOften.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"

namespace Engine {

std::optional<std::filesystem::path> LocateOften(std::string_view relative) {
    // The main thread's, as the store is.
    static std::vector<std::filesystem::path> roots;
    static std::unordered_map<std::string, std::filesystem::path> found;
    const Assets& assets = Assets::Main();
    // Compared by value on each call: under other roots the same relative path may lead to another
    // file.
    if (assets.Roots() != roots) {
        roots = assets.Roots();
        found.clear();
    }
    std::string key(relative);
    if (const auto known = found.find(key); known != found.end()) return known->second;
    auto path = assets.Locate(relative);
    if (path) found.emplace(std::move(key), *path);
    return path;
}

}  // namespace Engine
