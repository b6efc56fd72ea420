/*
 * Turns atlas/sprite names into sprites, or checks them against the atlas descriptions. Check
 * reads each description through a cache and needs no library; Find goes to the library set by Use
 * and gives null until there is one. SpriteRef sits on top: it keeps the sprite it found and the
 * library that was current then, and looks its name up again once that library is no longer the
 * current one.
 */
#include "engine/render/SpriteCatalog.h"

#include <map>
#include <set>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasLibrary.h"
#include "platform/Files.h"

namespace Engine {

namespace {

AtlasLibrary*& Current() {
    static AtlasLibrary* library = nullptr;
    return library;
}

// Sprite names of each atlas description read so far; an atlas that could not be read maps to its error.
struct Described {
    std::set<std::string, std::less<>> sprites;
    std::string error;
};

// Errors are cached like successes, so a missing or broken description is tried once and later
// changes on disk go unseen. The returned reference stays valid because inserting into a std::map
// moves no existing entry.
const Described& DescriptionOf(const std::string& atlas) {
    static std::map<std::string, Described, std::less<>> cache;
    auto found = cache.find(atlas);
    if (found != cache.end()) return found->second;
    Described described;
    const std::string file = "atlases/" + atlas + ".json";
    try {
        const auto path = Assets::Main().Locate(file);
        if (!path) throw std::runtime_error(fmt::format("no atlas \"{}\" ({} is in no asset folder)", atlas, file));
        for (const Sprite& sprite : ParseAtlasDescription(ReadFile(*path), path->string()).sprites)
            described.sprites.insert(sprite.name);
    } catch (const std::exception& e) {
        described.error = e.what();
    }
    return cache.emplace(atlas, std::move(described)).first->second;
}

}  // namespace

void SpriteCatalog::Use(AtlasLibrary* library) { Current() = library; }

AtlasLibrary* SpriteCatalog::Library() { return Current(); }

bool SpriteCatalog::Check(std::string_view name, std::string& error) {
    const size_t slash = name.find('/');
    // The first slash splits the name, so a/b/c asks atlas a for sprite b/c; /b and a/ are refused
    // for an empty half.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
        error = fmt::format("sprite \"{}\" should be written atlas/sprite", name);
        return false;
    }
    const Described& described = DescriptionOf(std::string(name.substr(0, slash)));
    if (!described.error.empty()) {
        error = described.error;
        return false;
    }
    if (!described.sprites.contains(name.substr(slash + 1))) {
        error = fmt::format("atlas {} has no sprite \"{}\"", name.substr(0, slash), name.substr(slash + 1));
        return false;
    }
    return true;
}

std::shared_ptr<const Sprite> SpriteCatalog::Find(std::string_view name) {
    AtlasLibrary* library = Current();
    if (!library || name.empty()) return nullptr;
    try {
        return library->FindSprite(name);
    } catch (const std::exception& e) {
        Log::Warning("sprite \"{}\": {}", name, e.what());
        return nullptr;
    }
}

// Members are initialised in declaration order, so name reads resolved before sprite moves from
// it.
SpriteRef::SpriteRef(std::shared_ptr<const Sprite> resolved)
    : name(resolved && resolved->atlas ? resolved->atlas->Name() + "/" + resolved->name : std::string()),
      sprite(std::move(resolved)) {
    resolvedWith = SpriteCatalog::Library();
}

const Sprite* SpriteRef::Get() const {
    // A sprite handed over directly stays; a named one is looked up again when the library changes (tests).
    if (!name.empty() && resolvedWith != SpriteCatalog::Library()) {
        // Recorded whatever the lookup gives, so an unknown name is not looked up again on every
        // call.
        resolvedWith = SpriteCatalog::Library();
        sprite = SpriteCatalog::Find(name);
    }
    return sprite.get();
}

}  // namespace Engine
