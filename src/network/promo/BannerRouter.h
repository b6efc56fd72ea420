#pragma once
// The router of the maker's other games: hands out a promoted game with one of its pictures.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "network/promo/GamePromo.h"

namespace Dravik {

/// One live instance in the game scene keeps the promoted games. Until it is initialised (a game has its pictures)
/// every view shows nothing of it; a pick with no game or picture of the type gives none.
class BannerRouter : public Engine::Component {
    DESCRIBED(BannerRouter, Engine::Component)

public:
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

    /// A tap on a picture: the first on a game not installed is remembered and reported; every tap opens the game's
    /// store link, unless the link names no scheme or a local file, which is logged and opened never.
    static void Click(const std::shared_ptr<GamePromo>& game, const std::shared_ptr<LoadedBase>& picture);
    /// Whether a link from the configuration may go to the system: a URL scheme, and not "file:".
    static bool IsOpenableLink(std::string_view link);

    std::vector<std::shared_ptr<GamePromo>>& Games() { return _games; }

    static inline Engine::Event<> OnInitialized;
    /// The picture's type and name.
    static inline Engine::Event<PromoType, std::string> OnOpenStore;
    /// Forgets the run's state (tests, restarts).
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<GamePromo>> _games;

    static inline Engine::Ref<BannerRouter> instance;
    static inline bool initialized = false;
    static inline std::shared_ptr<LoadedBase> _curBanner;
};

}  // namespace Dravik
