#pragma once
// A promoted game of the maker and its pictures, as the downloaded configuration describes them, and the cache
// folder that keeps the pictures between runs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "visuals/gif/GifSprite.h"

namespace Engine {
class Texture;
struct Image;
}  // namespace Engine

namespace Dravik {

/// The use of a picture (the banner's name is spelled so in the stored state).
enum class PromoType : uint8_t { lanscape = 0, icon = 1, portrait = 2 };
/// The file format of a picture.
enum class PromoFormat : uint8_t { None = 0, jpg = 1, gif = 2 };

/// One picture of a promoted game and its file in the cache folder. A picture counts as usable once its file holds
/// more than 3000 bytes; file-system failures are logged and answer "not usable", never an exception.
class LoadedBase {
public:
    /// Files smaller than this, or of exactly this size, are not a picture.
    static constexpr int64_t kMinFileBytes = 3000;

    virtual ~LoadedBase() = default;

    virtual std::string FileName() const;
    /// The name on the content server: the file code and the format's name.
    std::string RemoteName() const;
    /// The picture is in memory.
    virtual bool Loaded() const { return false; }
    /// Releases what is in memory and removes the cached file.
    virtual void Delete();
    /// Releases the decoded picture; it is read again when shown next.
    virtual void UnTexture() {}

    bool IsLoaded();
    std::filesystem::path FullPath() const { return BasePath() / FileName(); }
    Engine::JsonObject Serialize() const;
    void Deserialize(const Engine::JsonObject& entry);

    /// The cache folder, "Loaded/Zorbe" in the data folder; empty while the game has no data folder, and then
    /// nothing is written or read.
    static const std::filesystem::path& BasePath() { return basePath; }
    static void UseDataFolder(const std::filesystem::path& dataFolder);
    /// A file code names a file directly inside the cache folder: not empty, no slash, backslash or NUL.
    static bool IsSafeName(std::string_view code);

    uint8_t Percent = 0;
    uint8_t Active = 0;
    std::string Name;
    int32_t Width = 0;
    int32_t Height = 0;
    PromoFormat format = PromoFormat::jpg;
    PromoType type = PromoType::lanscape;
    /// The cached file's length in bytes, measured once; 0 until then.
    int64_t _storedLen = 0;

protected:
    /// Creates the cache folder when missing; false, logged, when it cannot be made.
    static bool EnsureFolder();
    /// Writes the bytes whole; false, logged, on a failure.
    bool WriteFile(std::string_view bytes) const;
    /// The file's bytes, or none (logged) when it cannot be read.
    std::optional<std::string> ReadFile() const;

private:
    static inline std::filesystem::path basePath;
};

/// A still picture, cached as its raw RGB pixels, rows from the top, followed by width and height as unsigned
/// 16-bit little-endian numbers, so that showing it needs no decoding.
class LoadedPromo : public LoadedBase {
public:
    std::string FileName() const override { return Name + ".ra2"; }
    bool Loaded() const override;
    void UnTexture() override;

    /// The cached picture as a texture, or none: a file that does not hold the pixels its trailer claims is
    /// deleted, so that the next download pass fetches it again.
    std::shared_ptr<Engine::Texture> GetTextureAsync();
    /// Writes the cache file; false when nothing was written (no folder, a picture too small, a failed write).
    bool Save(const Engine::Image& picture);

    std::shared_ptr<Engine::Texture> _texture;
};

/// An animation, cached as the downloaded GIF bytes.
class LoadedGif : public LoadedBase {
public:
    bool Loaded() const override { return _textures.has_value(); }
    /// Releases the frames; the file stays in the folder.
    void Delete() override;

    /// The file's bytes, or none when it is not usable or cannot be read.
    std::optional<std::string> GetTextureAsync();
    /// The decoded frames, kept until `Delete`; none when the file gave no bytes or does not decode.
    const std::optional<std::vector<GifFrame>>& GetTexturesAsync();
    /// Writes the cache file; false when nothing was written (fewer than 100 bytes, no folder, a failed write).
    bool Save(std::string_view bytes);

    std::optional<std::vector<GifFrame>> _textures;
};

/// One promoted game: identity, store link, weight in the random pick, its pictures and what the player did with it.
class GamePromo {
public:
    explicit GamePromo(int32_t id) : GameID(id) {}

    /// One of the game's pictures of the type is usable.
    bool PromoReady(PromoType type);
    /// A usable picture of the type chosen at random; stamps the time it was handed out.
    std::shared_ptr<LoadedBase> RandomPromo(PromoType type);
    /// The pictures not yet usable, from the last to the first.
    std::vector<std::shared_ptr<LoadedBase>> NotLoadedPromos();
    /// Not rewarded yet, and the device can tell whether the game is installed.
    bool CanBeRewarded() const;
    /// When a picture of the game was last handed out (`Clocks.time`); 0: not in this run.
    int64_t MinShownTime() const { return _lastShowTime; }
    void SetClicked(const LoadedBase& picture);
    void SetRewarded();
    /// Releases every picture and removes their files.
    void Delete();
    /// Merges a configuration's "files" array into the pictures; a missing array empties the list.
    static void UpdatePromo(std::vector<std::shared_ptr<LoadedBase>>& pictures, const Engine::JsonArray* files);
    Engine::JsonObject Serialize() const;
    void Deserialize(const Engine::JsonObject& entry);

    std::string Bundle;
    std::string StoreLink;
    std::string Name;
    uint8_t Percent = 0;
    uint8_t Mode = 0;
    int32_t GameID = 0;
    std::vector<std::shared_ptr<LoadedBase>> _files;
    bool Installed = false;
    bool Rewarded = false;
    /// A picture of the game was tapped while it was neither installed nor rewarded.
    bool Clicked = false;
    std::string LastClickName;
    PromoType LastClickType = PromoType::lanscape;
    int64_t _lastShowTime = 0;
};

}  // namespace Dravik
