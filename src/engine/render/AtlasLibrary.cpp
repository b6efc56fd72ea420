/*
 * Turns an atlas name into a shared Atlas with its texture, and a path such as "ui/star" into a
 * sprite. FindSprite splits the path and calls Load, which returns the living atlas or gets the
 * file stem from Base, parses the description, decodes the image and makes the texture. The map
 * holds weak pointers, so callers decide how long each atlas lives.
 */
#include "engine/render/AtlasLibrary.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "platform/Texture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

AtlasLibrary::AtlasLibrary(std::string atlasFolder, ImageDecoder imageDecoder)
    : folder(std::move(atlasFolder)), decoder(std::move(imageDecoder)) {}

// Returns the path without its extension, so that Load can append both .json and .png. Cutting 5
// characters removes ".json": "atlases/ui.json" becomes "atlases/ui".
std::string AtlasLibrary::Base(const std::string& name) const {
    if (!folder.empty()) return folder + "/" + name;
    const auto found = Assets::Main().Locate("atlases/" + name + ".json");
    if (!found) throw std::runtime_error(fmt::format("atlases/{}.json: no such atlas", name));
    std::string path = found->string();
    return path.substr(0, path.size() - 5);
}

std::shared_ptr<Atlas> AtlasLibrary::Load(const std::string& name) {
    // The lookup adds an empty entry for a new name; it stays expired if a step below throws, so
    // the next request starts over.
    if (auto existing = loaded[name].lock()) return existing;
    const std::string base = Base(name);
    AtlasDescription description = ParseAtlasDescription(ReadText(base + ".json"), base + ".json");
    if (description.name != name)
        throw std::runtime_error(
            fmt::format("{}.json: name: \"{}\" differs from the file's name", base, description.name));
    const DecodedImage image = decoder(base + ".png");
    // Widening to size_t before multiplying keeps the product out of int; a 64x32 image needs 64 *
    // 32 * 4 = 8192 bytes.
    if (image.width != description.size.x || image.height != description.size.y ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        throw std::runtime_error(fmt::format("{}.png: the image is {}x{} but {}.json says {}x{}", base, image.width,
                                             image.height, name, description.size.x, description.size.y));
    auto texture = std::make_unique<Texture>(image.width, image.height, image.rgba.data(), TextureOptions{});
    auto atlas = std::make_shared<Atlas>(std::move(description), std::move(texture));
    loaded[name] = atlas;
    return atlas;
}

std::shared_ptr<const Sprite> AtlasLibrary::FindSprite(std::string_view path) {
    // Only the first slash splits the path: "ui/icons/star" is the sprite "icons/star" of the
    // atlas "ui".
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

size_t AtlasLibrary::LoadedCount() const {
    size_t count = 0;
    // Entries of unloaded atlases stay in the map, so its size would count too many.
    for (const auto& [name, atlas] : loaded) count += atlas.expired() ? 0 : 1;
    return count;
}

}  // namespace Engine
