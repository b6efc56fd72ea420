/*
 * Starts the attribution service with the build's key and application id, and turns its callbacks
 * into statistics events. OnStart calls Init directly when there is no currency gate; otherwise
 * StoreLoaded checks the gate once the store has loaded. Init passes on the customer id if asked
 * to, checks the key and id, hands over the receiver and starts the service. Enabled becomes true
 * only at the end of that path, and OnDestroy clears it. CurrencyPassesGate is also the gate of
 * the second analytics service.
 */
#include "services/plugins/AppsFlyerDravik.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bundles/BundleDataBilling.h"
#include "core/config/BundleManager.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/PaymentService.h"
#include "player/Player.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

// The numbers repeat the enum's values in the header, so a mode added there needs its pair here.
DESCRIBE_ENUM(CurrencyListMode, {"None", 0}, {"BlackList", 1}, {"WhiteList", 2})
DESCRIBE(BundleDataAppsFLyer)
DESCRIBE(AppsFlyerDravik)

void BundleDataAppsFLyer::Describe(Engine::Type<BundleDataAppsFLyer>& type) {
    type.Field("devKey", &BundleDataAppsFLyer::devKey);
    type.Field("customAppId", &BundleDataAppsFLyer::customAppId);
}

// Chooses the id by platform. On iOS a billing MarketKey of "123" gives "id123", and a missing
// billing entry gives an empty string, which makes Init stop with an error. customAppId is used
// only when there is no owning bundle or the platform is neither of the two.
std::string BundleDataAppsFLyer::appID() const {
    const Bundle* bundle = Owner();
    if (bundle && IsAndroid()) return bundle->BundleName;
    if (bundle && IsIOS()) {
        const BundleDataBilling* billing = ExBundleDataBilling::Store(bundle);
        return billing ? "id" + billing->MarketKey : std::string();
    }
    return customAppId;
}

bool CurrencyPassesGate(CurrencyListMode mode, const std::vector<std::string>& list, const std::string& currency) {
    const auto same = [&currency](const std::string& entry) {
        // Comparing with both end iterators makes lengths count, so "RU" does not match "RUB". The
        // casts are needed because std::toupper is undefined for negative char values.
        return std::equal(entry.begin(), entry.end(), currency.begin(), currency.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
    };
    const bool listed = std::any_of(list.begin(), list.end(), same);
    // With the list {"RUB"}, "rub" passes a white list and "USD" passes a black list. An empty
    // list lets nothing through as a white list and everything as a black one. None fails both
    // halves, so callers wanting "no gate" must test for it first, as OnStart does.
    return (mode == CurrencyListMode::WhiteList && listed) || (mode == CurrencyListMode::BlackList && !listed);
}

void AppsFlyerDravik::Describe(Engine::Type<AppsFlyerDravik>& type) {
    type.Field("getConversionData", &AppsFlyerDravik::getConversionData);
    type.Field("setCustomerUserId", &AppsFlyerDravik::setCustomerUserId);
    type.Field("setDeepLinkEvents", &AppsFlyerDravik::setDeepLinkEvents);
    type.Field("isDebug", &AppsFlyerDravik::isDebug);
    type.Field("currencyListMode", &AppsFlyerDravik::currencyListMode);
    type.Field("currencyList", &AppsFlyerDravik::currencyList);
}

void AppsFlyerDravik::OnCreate() { instance = Engine::Ref<AppsFlyerDravik>(this); }

void AppsFlyerDravik::OnStart() {
    if (currencyListMode == CurrencyListMode::None) {
        Init();
    } else if (Engine::PaymentService::Current().IsLoaded()) {
        StoreLoaded();
    } else {
        Engine::PaymentService::OnLoaded.Add(this, &AppsFlyerDravik::StoreLoaded);
    }
}

void AppsFlyerDravik::OnDestroy() {
    Enabled = false;
    Engine::PaymentService::OnLoaded.Remove(this, &AppsFlyerDravik::StoreLoaded);
    Player::OnAfterLoaded.Remove(this, &AppsFlyerDravik::OnPlayerLoaded);
}

void AppsFlyerDravik::StoreLoaded() {
    // One store load is enough; leaving the listener in place would run Init again on the next.
    Engine::PaymentService::OnLoaded.Remove(this, &AppsFlyerDravik::StoreLoaded);
    if (CurrencyPassesGate(currencyListMode, currencyList, Engine::PaymentService::Current().CurrencyCode())) Init();
}

void AppsFlyerDravik::Init() {
    const BundleDataAppsFLyer* data = BundleManager::GetData<BundleDataAppsFLyer>();
    if (setCustomerUserId) {
        Player* current = Player::Current();
        // A player who has already loaded gets the id set now, before the service starts;
        // otherwise it follows from the load event.
        if (current && current->Loaded()) {
            OnPlayerLoaded(current, false);
        } else {
            Player::OnAfterLoaded.Remove(this, &AppsFlyerDravik::OnPlayerLoaded);
            Player::OnAfterLoaded.Add(this, &AppsFlyerDravik::OnPlayerLoaded);
        }
    }
    auto& service = Engine::Attribution::Current();
    service.SetDebug(isDebug);
    // Returning here or at the id check leaves Enabled false, so the attribution destination sends
    // nothing.
    if (!data || data->devKey.empty()) {
        Engine::Log::Error("DevKey not set for appsFlyer ");
        return;
    }
    const std::string appId = data->appID();
    if (appId.empty()) {
        Engine::Log::Error("AppID not set for appsFlyer ");
        return;
    }
    // Stays null when conversion data is not wanted, and the service is then initialised without
    // callbacks.
    std::shared_ptr<Engine::AttributionReceiver> receiver;
    if (getConversionData) {
        // The service may call back after this wrapper is gone: then nothing happens.
        const Engine::Ref<AppsFlyerDravik> self(this);
        receiver = std::make_shared<Engine::AttributionReceiver>();
        receiver->conversionData = [self](const std::string& text) {
            if (self) self->onConversionDataSuccess(text);
        };
        receiver->conversionFailed = [self](const std::string& text) {
            if (self) self->onConversionDataFail(text);
        };
        receiver->appOpened = [self](const std::string& text) {
            if (self) self->onAppOpenAttribution(text);
        };
        receiver->appOpenFailed = [self](const std::string& text) {
            if (self) self->onAppOpenAttributionFailure(text);
        };
    }
    // The receiver is handed over before Start, so it is in place for whatever the service reports
    // once running.
    service.Init(data->devKey, appId, std::move(receiver));
    Engine::Log::Info("Start Appsflyer {} for {}", service.Version(), appId);
    service.Start();
    Enabled = true;
}

void AppsFlyerDravik::OnPlayerLoaded(Player* player, bool) {
    // Loads of other players leave the listener in place until the current one arrives.
    if (player != Player::Current()) return;
    Player::OnAfterLoaded.Remove(this, &AppsFlyerDravik::OnPlayerLoaded);
    if (player->ProfileId > 0) Engine::Attribution::Current().SetCustomerUserId(std::to_string(player->ProfileId));
}

// Has the service split the callback text into name and value pairs and makes one parameter of
// each. On failure `parsed` is false and the result is empty, even if some pairs had been filled
// in.
std::vector<StatParameter> AppsFlyerDravik::CallbackStringToParameters(const std::string& text, bool& parsed) {
    std::vector<std::pair<std::string, std::string>> pairs;
    parsed = Engine::Attribution::Current().ParseCallback(text, pairs);
    std::vector<StatParameter> parameters;
    if (parsed)
        for (const auto& pair : pairs) parameters.emplace_back(pair);
    return parameters;
}

void AppsFlyerDravik::onConversionDataSuccess(const std::string& data) {
    Engine::Attribution::Current().DebugLog("didReceiveConversionData", data);
    bool parsed = false;
    // The `parsed` result is not consulted: text that could not be read still sends the event,
    // just without parameters. With setDeepLinkEvents off, the data goes to the debug log alone.
    if (setDeepLinkEvents) Statistics::SetEvent(StatEvent::DeferredDeepLink, CallbackStringToParameters(data, parsed));
}

void AppsFlyerDravik::onAppOpenAttribution(const std::string& data) {
    Engine::Attribution::Current().DebugLog("onAppOpenAttribution", data);
    bool parsed = false;
    // Same path as the conversion data, but recorded as a direct deep link instead of a deferred
    // one.
    if (setDeepLinkEvents) Statistics::SetEvent(StatEvent::DirectDeepLink, CallbackStringToParameters(data, parsed));
}

}  // namespace Dravik
