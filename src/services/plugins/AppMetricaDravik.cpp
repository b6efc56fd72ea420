/*
 * Starts the second analytics service once the store's currency is known and allowed, then keeps
 * its session in step with the application. OnCreate waits for the store if needed, StoreLoaded
 * checks the gate, and InitMetrica activates the service before the profile id is sent, at once or
 * after the player loads. Separately, OnEnable and OnDisable attach and detach a log sink that
 * forwards exceptions, with logSink remembering whether one is attached.
 */
#include "services/plugins/AppMetricaDravik.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/BundleManager.h"
#include "platform/services/PaymentService.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BundleDataAppMetrica)
DESCRIBE(AppMetricaDravik)

void BundleDataAppMetrica::Describe(Engine::Type<BundleDataAppMetrica>& type) {
    type.Field("apiKey", &BundleDataAppMetrica::apiKey);
}

void AppMetricaDravik::Describe(Engine::Type<AppMetricaDravik>& type) {
    type.Field("ExceptionsReporting", &AppMetricaDravik::ExceptionsReporting);
    type.Field("SessionTimeoutSec", &AppMetricaDravik::SessionTimeoutSec);
    type.Field("LocationTracking", &AppMetricaDravik::LocationTracking);
    type.Field("Logs", &AppMetricaDravik::Logs);
    type.Field("HandleFirstActivationAsUpdate", &AppMetricaDravik::HandleFirstActivationAsUpdate);
    type.Field("StatisticsSending", &AppMetricaDravik::StatisticsSending);
    type.Field("currencyListMode", &AppMetricaDravik::currencyListMode);
    type.Field("currencyList", &AppMetricaDravik::currencyList);
}

void AppMetricaDravik::OnCreate() {
    if (Engine::PaymentService::Current().IsLoaded()) {
        StoreLoaded();
    } else {
        Engine::PaymentService::OnLoaded.Add(this, &AppMetricaDravik::StoreLoaded);
    }
}

void AppMetricaDravik::StoreLoaded() {
    // Dropped first, so a later store load does not start the service a second time.
    Engine::PaymentService::OnLoaded.Remove(this, &AppMetricaDravik::StoreLoaded);
    // The full start, not the activation alone: without it the service would never be marked initialised and
    // its destination would report nothing.
    if (CurrencyPassesGate(currencyListMode, currencyList, Engine::PaymentService::Current().CurrencyCode()))
        InitMetrica();
}

void AppMetricaDravik::InitMetrica() {
    IsInitialized = true;
    SetupMetrica();
    Player* current = Player::Current();
    // A player loaded before the store will not raise the event for this listener, so that case is
    // handled directly.
    if (current && current->Loaded()) {
        OnPlayerLoaded(current, false);
    } else {
        Player::OnAfterLoaded.Remove(this, &AppMetricaDravik::OnPlayerLoaded);
        Player::OnAfterLoaded.Add(this, &AppMetricaDravik::OnPlayerLoaded);
    }
}

void AppMetricaDravik::SetupMetrica() {
    const BundleDataAppMetrica* data = BundleManager::GetData<BundleDataAppMetrica>();
    Engine::SecondAnalyticsConfig config;
    config.apiKey = data ? data->apiKey : std::string();
    config.sessionTimeout = SessionTimeoutSec;
    config.logs = Logs;
    config.firstActivationAsUpdate = HandleFirstActivationAsUpdate;
    config.statisticsSending = StatisticsSending;
    config.locationTracking = LocationTracking;
    Instance().Activate(config);
}

void AppMetricaDravik::OnPlayerLoaded(Player* player, bool) {
    if (player != Player::Current()) return;
    // The listener is removed only after both checks, so an event for another player or an
    // unfinished load leaves it waiting.
    if (!player->Loaded()) return;
    Player::OnAfterLoaded.Remove(this, &AppMetricaDravik::OnPlayerLoaded);
    // Ids of zero or below are not sent, and the service is then left without a profile id.
    if (player->ProfileId > 0) Instance().SetUserProfileId(std::to_string(player->ProfileId));
}

void AppMetricaDravik::OnStart() { Instance().ResumeSession(); }

void AppMetricaDravik::OnPause(bool paused) {
    // Repeated reports of one state are dropped. The field starts false, so an initial
    // OnPause(false) does nothing and the first resume comes from OnStart.
    if (paused == _actualPauseStatus) return;
    _actualPauseStatus = paused;
    if (paused) {
        Instance().PauseSession();
    } else {
        Instance().ResumeSession();
    }
}

void AppMetricaDravik::OnEnable() {
    // A sink number of zero or more means one is attached, so enabling twice does not report each
    // exception twice.
    if (!ExceptionsReporting || logSink >= 0) return;
    logSink = Engine::Log::AddSink([](Engine::LogLevel level, std::string_view text) {
        // Only the Exception level is forwarded; ordinary Error entries are not. The lambda
        // captures nothing and reaches the client through the static Instance().
        if (level == Engine::LogLevel::Exception) Instance().ReportError(std::string(text), {});
    });
}

void AppMetricaDravik::OnDisable() {
    if (logSink < 0) return;
    Engine::Log::RemoveSink(logSink);
    // Back to the "no sink" value, so the next OnEnable can attach again.
    logSink = -1;
}

void AppMetricaDravik::OnDestroy() {
    Engine::PaymentService::OnLoaded.Remove(this, &AppMetricaDravik::StoreLoaded);
    Player::OnAfterLoaded.Remove(this, &AppMetricaDravik::OnPlayerLoaded);
}

}  // namespace Dravik
