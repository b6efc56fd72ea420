#pragma once
// The offer wall: players earn the bank currency by completing advertisers' offers.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "core/config/Bundle.h"
#include "core/queue/Delay.h"
#include "engine/scene/Component.h"
#include "platform/services/OfferWall.h"

namespace Dravik {

class Player;

/// The offer wall's key of one build.
class BundleDataTapJoy : public BundleData {
    DESCRIBED(BundleDataTapJoy, BundleData)

public:
    bool UseOfferWall() const { return true; }

    std::string SDKKey;
};

/// Finds the offer wall's entry of a bundle.
class ExBundleDataTapJoy {
public:
    static BundleDataTapJoy* TapJoy(const Bundle* bundle) {
        return bundle ? bundle->GetData<BundleDataTapJoy>() : nullptr;
    }
};

/// Connects the wall with the build's key, keeps its one placement loaded, says when its availability may have
/// changed and turns every positive balance into bank currency with a gift dialog. Without a key it logs an
/// error once and the wall stays unavailable; a failed connection or balance request is tried again a second
/// later, without limit; each return to the game connects anew.
class TapjoyDravik : public Engine::Component {
    DESCRIBED(TapjoyDravik, Engine::Component)

public:
    /// The wall exists, has content ready, and the player's level is high enough.
    static bool OffersCached();
    /// Opens the wall when it is ready and refreshes it; without a placement it says there is no connection.
    static void ShowOffers();
    /// Raised when the wall's availability may have changed.
    static inline Engine::Event<> OnOffersChanged;
    static TapjoyDravik* Instance() { return instance.Get(); }

    bool IsConnected() const { return isConnected; }
    void RefreshPlacements();
    /// Forgets the placement and the listeners (tests, restarts).
    static void ResetStatics();

    int32_t minLevel = 5;
    std::string OfferWallPlacementName = "Default";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// A step that does nothing once the component is gone.
    Delay::Action Step(void (TapjoyDravik::*step)());
    void Later(void (TapjoyDravik::*step)(), float seconds);
    void Connect();
    void SetUp();
    void Reconnect();
    void LevelUp(Player* player);
    void AfterLoaded(Player* player, bool firstLoad);
    void ApplyLevel();
    void CheckReady();
    /// The handler of the amounts the service reports.
    Engine::OfferWall::Currency ReceiveCurrency();
    void Grant(int amount);
    void AskBalance();
    void Paused(bool paused);

    bool isConnected = false;
    bool useOfferWall = false;
    std::string SDKKey;
    int64_t lastRefresh = 0;
    int64_t lastTimeAdd = 0;

    static inline Engine::Ref<TapjoyDravik> instance;
    static inline std::shared_ptr<Engine::OfferWallPlacement> offerWallPlacement;
};

/// A button that shows itself exactly while the offer wall has offers, and opens it.
class UITapJoyButton : public Engine::Component {
    DESCRIBED(UITapJoyButton, Engine::Component)

public:
    void Refresh();
    void ShowOffer() { TapjoyDravik::ShowOffers(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
