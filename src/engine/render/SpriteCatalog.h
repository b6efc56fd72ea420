#pragma once
// Where sprites named by content come from. Once drawing has begun, the application hands the catalog its atlas
// library and names resolve to sprites; before that (and in the content check) a name is only checked against the
// atlas descriptions in the asset folders. An unknown name resolves to no sprite, which draws nothing.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AtlasLibrary;
struct Sprite;

class SpriteCatalog {
public:
    /// The library sprites load from; null returns to checking names only.
    static void Use(AtlasLibrary* library);
    static AtlasLibrary* Library();
    /// Whether "atlas/sprite" exists; otherwise false and a message that names the atlas or the sprite.
    static bool Check(std::string_view name, std::string& error);
    /// The sprite, loading its atlas; null when there is no library or no such sprite (logged as a warning).
    static std::shared_ptr<const Sprite> Find(std::string_view name);
};

/// A sprite named in content, resolved on first use. Holding a resolved one keeps its atlas loaded.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string name) : name(std::move(name)) {}
    explicit SpriteRef(std::shared_ptr<const Sprite> sprite);

    const std::string& Name() const { return name; }
    /// Null when unnamed or unknown, or while there is no atlas library yet.
    const Sprite* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const SpriteRef& other) const { return name == other.name && Get() == other.Get(); }

private:
    std::string name;
    mutable std::shared_ptr<const Sprite> sprite;
    mutable AtlasLibrary* resolvedWith = nullptr;
};

}  // namespace Engine
