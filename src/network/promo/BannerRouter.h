#pragma once
// The router of the maker's other games: fetches their configuration and pictures from the content server, keeps
// them between runs and hands out a promoted game with one of its pictures.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"
#include "network/promo/GamePromo.h"

namespace Dravik {

class Player;

/// One live instance in the game scene keeps the promoted games (preferences key "zorbe3"). It asks the content
/// server named by the network settings' `contentUrl` for the configuration at its start and on each resume until it
/// is initialised, and from `level` on downloads the pictures into the cache folder. Without that address it asks
/// nothing. Until a game has its pictures every view shows nothing of it; a pick with no game or picture gives none.
class BannerRouter : public Engine::Component {
    DESCRIBED(BannerRouter, Engine::Component)

public:
    static constexpr const char* kStateKey = "zorbe3";

    struct Pick {
        std::shared_ptr<GamePromo> game;
        std::shared_ptr<LoadedBase> picture;
    };

    static BannerRouter* Instance() { return instance.Get(); }
    static bool Initialized() { return initialized; }
    /// Turning true raises `OnInitialized` first.
    static void Initialized(bool value);
    /// A random game by weight with a random picture of the type; none without a live router.
    static Pick GetRandom(PromoType type);
    static Pick GetRandomIcon() { return GetRandom(PromoType::icon); }
    /// Releases the banner handed out last before handing out the next.
    static Pick GetRandomBanner();
    /// The banner of the first ready game of that name; releases the banner handed out last.
    static Pick GetBanner(std::string_view gameName);

    /// A tap on a picture: the first on a game not installed is remembered and reported; every tap opens the game's
    /// store link, unless the link names no scheme or a local file, which is logged and opened never.
    static void Click(const std::shared_ptr<GamePromo>& game, const std::shared_ptr<LoadedBase>& picture);
    /// Whether a link from the configuration may go to the system: a URL scheme, and not "file:".
    static bool IsOpenableLink(std::string_view link);
    /// Whether an address may be downloaded from: http or https only.
    static bool IsDownloadable(std::string_view url);

    /// The configuration's address: the content server's "content/" folder; empty without a server.
    static std::string ServerURL();
    /// The address of a picture by its remote name; empty without a server.
    static std::string FileURL(const LoadedBase& picture);

    std::vector<std::shared_ptr<GamePromo>>& Games() { return _games; }
    /// The games with a usable picture of the type, from the last to the first.
    std::vector<std::shared_ptr<GamePromo>> ReadyGames(PromoType type);
    std::shared_ptr<GamePromo> GetGame(int32_t id, bool create);
    /// Merges a configuration or the saved state: games it no longer lists, or lists at 0, leave with their files.
    void Deserialize(const Engine::JsonObject& data);
    /// Restores the saved state.
    void Deserialize();
    void Serialize() const;
    bool IsLoading() const { return _isLoading; }

    /// Fetches and merges the configuration; then, from `level` on, the pictures.
    Engine::Routine LoadConfig();
    /// The download pass of every picture not yet usable.
    Engine::Routine LoadBanners();
    /// Pays the install reward for tapped games found installed.
    Engine::Routine CheckRewards();

    int32_t level = 5;
    std::vector<Item> InstallRewards;

    static inline Engine::Event<> OnInitialized;
    /// The picture's type and name.
    static inline Engine::Event<PromoType, std::string> OnOpenStore;
    static inline Engine::Event<PromoType, std::string> OnOpenGame;
    static inline Engine::Event<std::shared_ptr<LoadedBase>> OnFileLoaded;
    /// Forgets the run's state (tests, restarts).
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPaused(bool paused);
    void OnPlayerLevelUp(Player* player);
    bool PlayerReachedLevel() const;
    /// One picture's download; true once it was saved (or counts as finished).
    static Engine::Task<bool> DownloadPicture(std::shared_ptr<GamePromo> game, std::shared_ptr<LoadedBase> picture);

    std::vector<std::shared_ptr<GamePromo>> _games;
    bool _isLoading = false;

    static inline Engine::Ref<BannerRouter> instance;
    static inline bool initialized = false;
    static inline std::shared_ptr<LoadedBase> _curBanner;
    /// The picture address pattern a configuration's "store" set for this run; empty: the content server's.
    static inline std::string _baseFileURL;
};

}  // namespace Dravik
