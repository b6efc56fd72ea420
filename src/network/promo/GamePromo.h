#pragma once
// A promoted game of the maker and its pictures, as the downloaded configuration describes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dravik {

/// The use of a picture (the banner's name is spelled so in the stored state).
enum class PromoType : uint8_t { lanscape = 0, icon = 1, portrait = 2 };
/// The file format of a picture.
enum class PromoFormat : uint8_t { None = 0, jpg = 1, gif = 2 };

/// One picture of a promoted game. A record without its file on screen has nothing to release.
class LoadedBase {
public:
    virtual ~LoadedBase() = default;
    /// Releases the decoded picture; it is read again when shown next.
    virtual void UnTexture() {}

    uint8_t Percent = 0;
    uint8_t Active = 0;
    std::string Name;
    int32_t Width = 0;
    int32_t Height = 0;
    PromoFormat format = PromoFormat::jpg;
    PromoType type = PromoType::lanscape;
};

/// One promoted game: identity, store link, weight in the random pick, its pictures and what the player did with it.
class GamePromo {
public:
    explicit GamePromo(int32_t id) : GameID(id) {}

    void SetClicked(const LoadedBase& picture) {
        Clicked = true;
        LastClickType = picture.type;
        LastClickName = picture.Name;
    }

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
