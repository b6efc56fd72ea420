#pragma once
#include <memory>
#include <optional>
#include <string>

#include "base/Codec.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {

/// A sprite as content names it, "atlas/sprite" ("town/ground_grass"). Reading one from content checks the name
/// against the atlas's description (no texture is loaded), so a missing sprite is an error naming the file and the
/// field; the picture itself is loaded on request from the scene's atlas library.
class SpriteHandle {
public:
    SpriteHandle() = default;
    explicit SpriteHandle(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    bool Empty() const { return path.empty(); }
    bool operator==(const SpriteHandle&) const = default;

    /// The sprite with its atlas loaded and held, or null with a warning when it cannot be (no library, no sprite).
    std::shared_ptr<const Sprite> Load() const;
    /// Why the name does not lead to a sprite of the described atlases, or nothing when it does.
    static std::optional<std::string> Problem(const std::string& path);

private:
    std::string path;
};

template <>
struct Codec<SpriteHandle> {
    static void Read(SpriteHandle& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const SpriteHandle& v);
    static void Copy(SpriteHandle& target, const SpriteHandle& source, CloneContext&) { target = source; }
    static std::string Name() { return "sprite"; }
};

}  // namespace Engine
