#pragma once
// The start of the second analytics service and its sessions.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/Bundle.h"
#include "engine/scene/Component.h"
#include "platform/services/AnalyticsServices.h"
#include "services/plugins/AppsFlyerDravik.h"

namespace Dravik {

class Player;

/// The second analytics service's key for one build.
class BundleDataAppMetrica : public BundleData {
    DESCRIBED(BundleDataAppMetrica, BundleData)

public:
    std::string apiKey;
};

/// When the store's currency passes its gate, initialises the second analytics service: it is marked initialised,
/// activated with the build's key and given the owner's profile id once loaded. Follows the application's pauses
/// with the service's session and reports logged errors when asked to.
class AppMetricaDravik : public Engine::Component {
    DESCRIBED(AppMetricaDravik, Engine::Component)

public:
    void InitMetrica();
    void SetupMetrica();
    /// The service's client; the same object for the whole run.
    static Engine::SecondAnalytics& Instance() { return Engine::SecondAnalytics::Current(); }

    bool ExceptionsReporting = true;
    uint32_t SessionTimeoutSec = 10;
    bool LocationTracking = false;
    bool Logs = false;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;
    CurrencyListMode currencyListMode = CurrencyListMode::WhiteList;
    std::vector<std::string> currencyList = {"RUB"};

    /// True once initialised; the second analytics destination reports only then.
    static inline bool IsInitialized = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void StoreLoaded();
    void OnPlayerLoaded(Player* player, bool firstLoad);

    bool _actualPauseStatus = false;
    int logSink = -1;
};

}  // namespace Dravik
