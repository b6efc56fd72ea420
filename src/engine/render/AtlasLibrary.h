#pragma once
#include "engine/render/Atlas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Straight-alpha RGBA8 pixels, rows from the top, as an image decoder delivers them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Loads atlases by name from a folder (`NAME.json` beside `NAME.png`; without a folder, `atlases/NAME.json` found
/// under the asset store's roots) on first request and keeps each one while anyone holds it: the last holder to let
/// go unloads it. A missing or malformed file throws std::runtime_error naming
/// it; nothing is cached then, so a later request tries again. Loading needs a current GL context.
class AtlasLibrary {
public:
    using ImageDecoder = std::function<DecodedImage(const std::string& path)>;

    AtlasLibrary(std::string folder, ImageDecoder decoder);

    /// The library the scene draws from, while a scene renderer exists; null without a GL context.
    static AtlasLibrary* Main() { return main; }
    static void SetMain(AtlasLibrary* library) { main = library; }

    std::shared_ptr<Atlas> Load(const std::string& name);
    /// A sprite named "atlas/sprite", or null with a warning when either part is unknown.
    std::shared_ptr<const Sprite> FindSprite(std::string_view path);
    /// How many atlases are loaded right now.
    size_t LoadedCount() const;

private:
    std::string Base(const std::string& name) const;

    static inline AtlasLibrary* main = nullptr;
    std::string folder;
    ImageDecoder decoder;
    std::unordered_map<std::string, std::weak_ptr<Atlas>> loaded;
};

}  // namespace Engine
