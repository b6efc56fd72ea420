#pragma once
#include "engine/render/sprites/Atlas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Loads atlases by name from a folder (`NAME.json` beside `NAME.texture`; without a folder, `atlases/NAME.json`
/// found under the asset store's roots) on first request and keeps each one while anyone holds it: the last holder
/// to let go unloads it. A missing or malformed description or texture file throws std::runtime_error naming it;
/// nothing is cached then, so a later request tries again. The pixels go to the graphics device when the atlas is
/// first drawn, so an atlas that is only looked up costs its description alone.
class AtlasLibrary {
public:
    explicit AtlasLibrary(std::string folder);

    /// The library the scene draws from, while a scene renderer exists; null without a GL context.
    static AtlasLibrary* Main() { return main; }
    static void SetMain(AtlasLibrary* library) { main = library; }

    std::shared_ptr<Atlas> Load(const std::string& name);
    /// A sprite named "atlas/sprite", or null with a warning when either part is unknown.
    std::shared_ptr<const Sprite> FindSprite(std::string_view path);
    /// Brings about `bytes` more of full detail to the device, for atlases first drawn from their small mip levels
    /// whose drawing wants more (Atlas::WantsDetail), the largest atlas first (a little each frame keeps any frame
    /// from waiting long). Allocates nothing when none wants more.
    void RefineDetail(size_t bytes);
    /// Brings all of it at once, for a picture that must show full detail now (a screenshot).
    void FinishDetail();
    /// Screen pixels to one unit of the interface canvas (its scale to the window), 1 until the canvas tells: on a
    /// window smaller than the canvas's reference, atlases only the canvas draws keep no finer levels than it needs.
    float InterfaceScale() const { return interfaceScale; }
    void SetInterfaceScale(float scale) { interfaceScale = scale; }
    /// How many atlases are loaded right now.
    size_t LoadedCount() const;

private:
    std::string Base(const std::string& name) const;

    static inline AtlasLibrary* main = nullptr;
    std::string folder;
    float interfaceScale = 1;
    std::unordered_map<std::string, std::weak_ptr<Atlas>> loaded;
};

}  // namespace Engine
