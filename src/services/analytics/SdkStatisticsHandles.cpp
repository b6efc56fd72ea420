/*
 * Turns the game's events and payments into calls of three analytics services. Each handle checks
 * that its service is enabled or initialized before it sends, and drops the event otherwise
 * without keeping it for later. Where a level and parameters are sent, the level enters the map
 * first, so a parameter with the same key throws instead of replacing it.
 */
#include "services/analytics/SdkStatisticsHandles.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "base/Describe.h"
#include "platform/services/AnalyticsServices.h"
#include "services/plugins/AppMetricaDravik.h"
#include "services/plugins/AppsFlyerDravik.h"

namespace Dravik {

namespace {

/// Adds one key, failing on a key that is there already.
template <typename Value>
void AddUnique(std::map<std::string, Value>& map, const std::string& key, Value value) {
    // On a duplicate, emplace leaves the stored entry as it is and returns false in second, which
    // becomes the exception.
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
}

/// The parameters from the last to the first, under their own names or "PARAM" and their positions.
template <typename Value>
void AddSdkParameters(std::map<std::string, Value>& map, const std::vector<StatParameter>& parameters) {
    // The index is tested before it is lowered, so the unsigned counter ends cleanly at 0 and an
    // empty list runs no step.
    for (size_t i = parameters.size(); i-- > 0;) {
        const StatParameter& parameter = parameters[i];
        // Positions count named parameters too: an unnamed one, one named "x" and another unnamed
        // one give the keys PARAM2, x and PARAM0. A parameter really named "PARAM0" would clash
        // with an unnamed first one and throw.
        AddUnique(map, parameter.HasName() ? parameter.Name : "PARAM" + std::to_string(i), Value(parameter.Value));
    }
}

/// The float as its shortest decimal text ("0.99"), which is what the player saw.
std::string PriceText(float price) { return fmt::format("{}", price); }

}  // namespace

DESCRIBE(StatisticsHandleFacebook)
DESCRIBE(StatisticsHandleAppsflyer)
DESCRIBE(StatisticsHandleAppMetrica)

void StatisticsHandleFacebook::Describe(Engine::Type<StatisticsHandleFacebook>&) {}
void StatisticsHandleAppsflyer::Describe(Engine::Type<StatisticsHandleAppsflyer>&) {}
void StatisticsHandleAppMetrica::Describe(Engine::Type<StatisticsHandleAppMetrica>&) {}

void StatisticsHandleFacebook::OnStart() {
    auto& service = Engine::SocialAnalytics::Current();
    // Starts the service only if nothing else has done so. A payment that arrives before it is
    // initialized is dropped by SetEventPayment.
    if (!service.IsInitialized()) service.Init();
}

void StatisticsHandleFacebook::SetEventPayment(std::string_view, int, std::string_view type, float price) {
    auto& service = Engine::SocialAnalytics::Current();
    // The event name and level are not sent; type is the value that the other handles send as the
    // currency.
    if (service.IsInitialized()) service.LogPurchase(price, std::string(type));
}

void StatisticsHandleAppsflyer::SetEvent(std::string_view name, int level,
                                         const std::vector<StatParameter>& parameters) {
    if (!AppsFlyerDravik::Enabled) return;
    std::map<std::string, std::string> values{{"af_level", std::to_string(level)}};
    AddSdkParameters(values, parameters);
    Engine::Attribution::Current().SendEvent(std::string(name), values);
}

void StatisticsHandleAppsflyer::SetEventPayment(std::string_view name, int level, std::string_view type, float price) {
    if (!AppsFlyerDravik::Enabled) return;
    std::map<std::string, std::string> values{{"af_level", std::to_string(level)}};
    auto& service = Engine::Attribution::Current();
    // The currency is set on the service, not put in the map, so it has to come before SendEvent
    // for this payment to go out under it.
    service.SetCurrencyCode(std::string(type));
    // The event itself has a fixed name, so the caller's name travels as a value. A price of 0.99
    // is sent as the text "0.99".
    AddUnique(values, "af_param_1", std::string(name));
    AddUnique(values, "af_price", PriceText(price));
    service.SendEvent("af_add_payment_info", values);
}

void StatisticsHandleAppMetrica::SetEvent(std::string_view name, int level,
                                          const std::vector<StatParameter>& parameters) {
    if (!AppMetricaDravik::IsInitialized) return;
    std::map<std::string, Engine::AnalyticsValue> values{{"level", static_cast<int64_t>(level)}};
    AddSdkParameters(values, parameters);
    AppMetricaDravik::Instance().ReportEvent(std::string(name), values);
}

void StatisticsHandleAppMetrica::SetEventPayment(std::string_view name, int level, std::string_view type, float price) {
    if (!AppMetricaDravik::IsInitialized) return;
    auto& service = AppMetricaDravik::Instance();
    // From the float's shortest text, so that neither figure carries the float's binary noise.
    const std::string amount = PriceText(price);
    // One payment makes two records, a revenue and an event. For 0.99f the revenue gets the text
    // "0.99" and the event the double parsed from it; widening the float directly would give about
    // 0.9900000095.
    service.ReportRevenue(amount, std::string(type));
    service.ReportEvent(
        std::string(name),
        {{"level", static_cast<int64_t>(level)}, {"currency", std::string(type)}, {"price", std::stod(amount)}});
}

}  // namespace Dravik
