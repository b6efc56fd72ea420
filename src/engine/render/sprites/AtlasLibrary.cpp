/*
 * Turns atlas names into shared atlases and "atlas/sprite" paths into sprites that keep their
 * atlas alive. Load pairs the parsed description with its texture file and remembers the result
 * through a weak pointer, so the map never holds an atlas in memory by itself. FindSprite goes
 * through Load, and its exceptions pass on to the caller. The detail methods walk the same map and
 * skip entries whose atlas is gone.
 */
#include "engine/render/sprites/AtlasLibrary.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "platform/TextureFile.h"

#include <stdexcept>

namespace Engine {

AtlasLibrary::AtlasLibrary(std::string atlasFolder) : folder(std::move(atlasFolder)) {}

// Gives the path without its extension, to which Load adds ".json" and ".texture". The 5 cut off
// is the length of ".json".
std::string AtlasLibrary::Base(const std::string& name) const {
    if (!folder.empty()) return folder + "/" + name;
    const auto found = Assets::Main().Locate("atlases/" + name + ".json");
    if (!found) throw std::runtime_error(fmt::format("atlases/{}.json: no such atlas", name));
    std::string path = found->string();
    return path.substr(0, path.size() - 5);
}

std::shared_ptr<Atlas> AtlasLibrary::Load(const std::string& name) {
    // Indexing adds an empty entry for a new name, and it stays if loading fails below; an empty
    // weak pointer simply locks to null.
    if (auto existing = loaded[name].lock()) return existing;
    const std::string base = Base(name);
    // Copied because the cached description is const and shared, while the atlas takes over one of
    // its own.
    AtlasDescription description = *ReadAtlasDescription(base + ".json", base + ".json");
    if (description.name != name)
        throw std::runtime_error(
            fmt::format("{}.json: name: \"{}\" differs from the file's name", base, description.name));
    TextureFile pixels(base + ".texture");
    // Sprite rectangles are in pixels of the described size, so a texture of another size would
    // show the wrong parts.
    if (pixels.Width() != description.size.x || pixels.Height() != description.size.y)
        throw std::runtime_error(fmt::format("{}.texture: the texture is {}x{} but {}.json says {}x{}", base,
                                             pixels.Width(), pixels.Height(), name, description.size.x,
                                             description.size.y));
    auto atlas = std::make_shared<Atlas>(std::move(description), std::move(pixels));
    loaded[name] = atlas;
    return atlas;
}

std::shared_ptr<const Sprite> AtlasLibrary::FindSprite(std::string_view path) {
    // Only the first slash splits: "ui/icons/star" means sprite "icons/star" in atlas "ui".
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        Log::Warning("sprite \"{}\" names no atlas (expected atlas/sprite)", path);
        return nullptr;
    }
    const std::shared_ptr<Atlas> atlas = Load(std::string(path.substr(0, slash)));
    const Sprite* sprite = atlas->Find(path.substr(slash + 1));
    if (!sprite) {
        Log::Warning("atlas {} has no sprite \"{}\"", atlas->Name(), path.substr(slash + 1));
        return nullptr;
    }
    // The sprite shares the atlas's ownership, so holding the sprite keeps its texture loaded.
    return std::shared_ptr<const Sprite>(atlas, sprite);
}

void AtlasLibrary::RefineDetail(size_t bytes) {
    while (bytes > 0) {
        // The largest first: each atlas holds its small levels until its full detail is in, so the one left to the
        // end should be the one whose small levels weigh least.
        std::shared_ptr<Atlas> next;
        for (auto& [name, held] : loaded) {
            std::shared_ptr<Atlas> atlas = held.lock();
            if (atlas && atlas->WantsDetail() &&
                (!next || atlas->Size().x * atlas->Size().y > next->Size().x * next->Size().y))
                next = std::move(atlas);
        }
        if (!next) return;
        // The loop ends only when the budget is used up or no atlas wants more, so each call here
        // has to spend bytes or end that atlas's wish for detail.
        const size_t spent = next->RefineDetail(bytes);
        // An atlas may spend more than it was offered; stopping at 0 keeps the unsigned
        // subtraction from wrapping round to a huge budget.
        bytes = spent >= bytes ? 0 : bytes - spent;
    }
}

void AtlasLibrary::FinishDetail() {
    for (auto& [name, held] : loaded)
        if (const std::shared_ptr<Atlas> atlas = held.lock())
            while (atlas->WantsDetail()) atlas->RefineDetail(SIZE_MAX);
}

size_t AtlasLibrary::LoadedCount() const {
    size_t count = 0;
    // Entries of unloaded atlases stay in the map, so its size would count too many.
    for (const auto& [name, atlas] : loaded) count += atlas.expired() ? 0 : 1;
    return count;
}

}  // namespace Engine
