#pragma once
// The start of the attribution service, with the build's key and application id.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/config/Bundle.h"
#include "engine/scene/Component.h"
#include "statistics/StatParameter.h"

namespace Dravik {

class Player;

/// The attribution service's settings of one build. Nothing is built in: a build without its own key leaves the
/// service unstarted with an error.
class BundleDataAppsFLyer : public BundleData {
    DESCRIBED(BundleDataAppsFLyer, BundleData)

public:
    /// On an Android store build the bundle's name, on iOS "id" and the billing entry's store key, else
    /// `customAppId`.
    std::string appID() const;
    void appID(std::string value) { customAppId = std::move(value); }

    std::string devKey;
    std::string customAppId;
};

/// Which store currencies let a service start.
enum class CurrencyListMode { None = 0, BlackList = 1, WhiteList = 2 };

/// Whether a store currency passes the gate: listed (ignoring case) for a white list, not listed for a black list;
/// no mode passes nothing.
bool CurrencyPassesGate(CurrencyListMode mode, const std::vector<std::string>& list, const std::string& currency);

/// Starts the attribution service on its first frame, after the store's currency passes the gate; with no gate at
/// once. Reports conversion and attribution callbacks as statistics events when asked to.
class AppsFlyerDravik : public Engine::Component {
    DESCRIBED(AppsFlyerDravik, Engine::Component)

public:
    void Init();
    static std::vector<StatParameter> CallbackStringToParameters(const std::string& text, bool& parsed);
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string&) {}
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string&) {}

    bool getConversionData = true;
    bool setCustomerUserId = false;
    bool setDeepLinkEvents = false;
    bool isDebug = false;
    CurrencyListMode currencyListMode = CurrencyListMode::None;
    std::vector<std::string> currencyList = {"RUB"};

    static inline Engine::Ref<AppsFlyerDravik> instance;
    /// True once the service has started; the attribution destination sends only then.
    static inline bool Enabled = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StoreLoaded();
    void OnPlayerLoaded(Player* player, bool firstLoad);
};

}  // namespace Dravik
