#pragma once
// The set of profile pictures the game server publishes, kept in a cache folder and in memory.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "platform/Image.h"

namespace Engine {
class RawImage;
class Texture;
}  // namespace Engine

namespace Dravik {

/// After every successful connection it downloads the pictures the device lacks (all again for a newer version of
/// the set), then loads the set from the cache into memory and tells the views. A picture that fails to download is
/// skipped and fetched again next time; a name that could leave the cache folder (empty, or holding a slash, a
/// backslash or a NUL) is skipped; a set description that is not two elements with a whole version changes nothing.
class AvatarsController {
public:
    using Picture = std::shared_ptr<const Engine::Image>;
    using Set = std::vector<std::pair<std::string, Picture>>;

    static constexpr const char* VersionKey = "avatars_version";

    static inline Engine::Event<> OnIndexComplete;

    /// Once, after the first scene: refreshes after every connection success.
    static void Init();
    /// The cache folder: the data folder's "Loaded/Avatars/".
    static std::filesystem::path BasePath();
    /// Replaces the data folder the cache lies in (the game's; tests use their own).
    static void UseDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

    static Engine::Task<void> SaveAvatars();
    static Engine::Task<Set> GetAvatars();
    static Engine::Task<Picture> LoadAvatar(std::string name);
    /// The picture of an avatar value ("def:" and a name; the first four characters are not read); none for a
    /// value that names no picture of the set.
    static Picture GetAvatar(const std::string& value);
    /// A picture made into a texture for the screen, once per picture; null for none.
    static std::shared_ptr<const Engine::Texture> TextureOf(const Picture& picture);

    /// Shows the picture in the widget, the right way up; without one the widget hides, so that whatever lies
    /// beneath it (a default picture) shows.
    static void Show(Engine::RawImage* image, const Picture& picture);

    /// Whether a picture name stays inside the cache folder.
    static bool IsSafeName(std::string_view name);
    static const Set& avatars() { return set; }

    static void ResetStatics();

private:
    /// The names of the server's set; none when the server gave none.
    static std::vector<std::string> Names();

    static inline Set set;
    static inline std::filesystem::path dataFolder;
};

}  // namespace Dravik
