#pragma once
#include "engine/render/sprites/Sprite.h"
#include "platform/TextureFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Texture;

/// An atlas's description file as read: its name, image size and sprites, in the order of their names.
struct AtlasDescription {
    std::string name;
    IVec2 size{0, 0};
    std::vector<Sprite> sprites;
};

/// Reads an atlas description. Throws std::runtime_error naming `file` and the field (e.g. `sprites.coin.rect`) for
/// malformed JSON, a missing or mistyped field, or a sprite that does not fit the atlas.
AtlasDescription ParseAtlasDescription(std::string_view json, std::string_view file);
/// The description in the file at `path`, read and parsed once while the file stays as it was (the same size and
/// time of change): an atlas loaded again after its last holder let go, and the checks of the sprite names content
/// gives, share it. Throws as ParseAtlasDescription does, naming `file`, or when the file cannot be read; a file that
/// fails is read again on the next call.
std::shared_ptr<const AtlasDescription> ReadAtlasDescription(const std::filesystem::path& path, std::string_view file);

/// A texture and the sprites packed into it. Sprites are found by name; their `atlas` points back here, so an atlas
/// must stay alive while its sprites are drawn (hold the shared pointer the library hands out). An atlas made from a
/// texture file reads its pixels only when it is first drawn; a large one, or one drawn small, first sends only its
/// smaller mip levels and brings more detail over later frames with RefineDetail, in the same texture object, once
/// drawing wants it: down to the finest level the drawing samples, so an atlas drawn at under half its pixels never
/// holds its full-size level until a closer view asks for it. A file that fails is logged once, naming it: the atlas
/// then draws nothing, or stays at the detail it had.
class Atlas {
public:
    Atlas(AtlasDescription description, std::unique_ptr<Engine::Texture> texture);
    /// An atlas whose texture is loaded from `file` (already opened, so its header is known good) on first use.
    Atlas(AtlasDescription description, TextureFile file);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const std::string& Name() const { return name; }
    IVec2 Size() const { return size; }
    /// Null when the atlas has no sprite of that name.
    const Sprite* Find(std::string_view sprite) const;
    /// The texture, loaded now when it was not yet (this needs a current GL context); null when that failed. Drawing
    /// from it this way asks for every level of detail.
    const Engine::Texture* Texture() const {
        fullDetailWanted = true;
        return texture || !file ? texture.get() : Upload(0);
    }
    /// The same for drawing at `scale` screen pixels to one atlas pixel (the interface canvas, a flat camera): below
    /// a half the full-size level is never sampled, so while every drawing says its scale the atlas goes without the
    /// levels finer than the largest scale drawn so far.
    const Engine::Texture* DrawnTexture(float scale) const {
        drawnScale = std::max(drawnScale, scale);
        return texture || !file ? texture.get() : Upload(SpareLevels(drawnScale));
    }
    /// Whether drawing wants more detail than the device has: every level after a drawing that gave no scale, else
    /// those the largest scale drawn samples.
    bool WantsDetail() const { return !DetailComplete() && skippedLevels > WantedSkip(); }
    /// How many of the finest levels a picture drawn at `scale` screen pixels to one texel never samples.
    static int SpareLevels(float scale);
    /// Whether the pixels are on the graphics device yet.
    bool TextureLoaded() const { return texture != nullptr; }
    /// Whether all of the file's detail is on the device (or nothing more will come).
    bool DetailComplete() const { return !file || !texture; }
    /// How many of the file's finest levels the device holds none of (0 once it has full detail).
    int SkippedLevels() const { return skippedLevels; }
    /// Sends part of the finer levels that drawing wants of a texture drawn from smaller ones so far: about `bytes`
    /// of pixels, or the making of the finer texture. Returns the bytes it counts as spent, 0 when there was nothing
    /// to do.
    size_t RefineDetail(size_t bytes);
    size_t SpriteCount() const { return sprites.size(); }

private:
    const Engine::Texture* Upload(int spareLevels) const;
    /// The finest levels that no drawing so far samples.
    int WantedSkip() const { return fullDetailWanted ? 0 : SpareLevels(drawnScale); }

    std::string name;
    IVec2 size;
    mutable std::unique_ptr<Engine::Texture> texture;
    // Kept until every level is on the device.
    mutable std::unique_ptr<TextureFile> file;
    // The finest levels of the file that the device does not hold yet, and whether any drawing needs them all.
    mutable int skippedLevels = 0;
    mutable bool fullDetailWanted = false;
    mutable float drawnScale = 0;
    // The finer texture while its bands arrive, the file's level it starts from and the next band it needs.
    std::unique_ptr<Engine::Texture> detail;
    int detailSkip = 0;
    size_t nextBand = 0;
    std::unordered_map<std::string_view, std::unique_ptr<Sprite>> sprites;
};

}  // namespace Engine
