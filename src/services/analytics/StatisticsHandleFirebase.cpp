/*
 * Turns game events and payments into calls on the first analytics service, holding them back
 * until the result of its start is known. SetEvent and SetEventPayment buffer, drop or send
 * according to readiness, which OnFirebaseInitialized moves out of Waiting once before replaying
 * the buffer through those same two methods. Ordinary events pass on to ProcessCommonEvent, which
 * builds the parameters and may log an extra event for a login day or a level.
 */
#include "services/analytics/StatisticsHandleFirebase.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/CurrentBundle.h"
#include "services/remote/FirebaseController.h"

namespace Dravik {

namespace {

// Replaces the first {0} only; a format without one comes back unchanged, so every number would
// then share one event name.
std::string FirebaseFormatted(std::string format, std::string_view value) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

std::string BuildVariantName(char last) {
    switch (last) {
        case '2': return "High";
        case '1': return "Low";
        case '0': return "Cut";
        default: return "Unknown";
    }
}

}  // namespace

DESCRIBE(StatisticsHandleFirebase)

void StatisticsHandleFirebase::Describe(Engine::Type<StatisticsHandleFirebase>& type) {
    type.Field("separateLevelEvents", &StatisticsHandleFirebase::separateLevelEvents);
    type.Field("logLevelsTill", &StatisticsHandleFirebase::logLevelsTill);
    type.Field("levelFormat", &StatisticsHandleFirebase::levelFormat);
    type.Field("separateLoginEvents", &StatisticsHandleFirebase::separateLoginEvents);
    type.Field("logLoginsTill", &StatisticsHandleFirebase::logLoginsTill);
    type.Field("loginFormat", &StatisticsHandleFirebase::loginFormat);
}

void StatisticsHandleFirebase::OnStart() {
    // The service may have finished starting before this handle does; its result is then handled
    // at once instead of through a subscription.
    if (FirebaseController::IsInitializationOver()) {
        OnFirebaseInitialized(FirebaseController::IsInitializationSuccessful());
    } else {
        FirebaseController::OnInitialized.Add(this, &StatisticsHandleFirebase::OnFirebaseInitialized);
    }
}

void StatisticsHandleFirebase::OnDestroy() {
    // OnInitialized is not owned by this handle, so a subscription left behind would point at a
    // destroyed object.
    FirebaseController::OnInitialized.Remove(this, &StatisticsHandleFirebase::OnFirebaseInitialized);
}

void StatisticsHandleFirebase::OnFirebaseInitialized(bool success) {
    FirebaseController::OnInitialized.Remove(this, &StatisticsHandleFirebase::OnFirebaseInitialized);
    if (readiness != Readiness::Waiting) return;
    // Readiness has to change before the replay below, or SetEvent and SetEventPayment would
    // buffer the entries again. The check above makes a second result do nothing.
    readiness = success ? Readiness::Ready : Readiness::Failed;
    // Moved into a local, the entries are released on return, which is also how a failed start
    // discards them.
    auto buffered = std::move(eventBuffer);
    if (!success) return;
    auto& service = Engine::FirstAnalytics::Current();
    const std::string revision = CurrentBundle::revision();
    // A shorter revision sets none of the three properties; the check also keeps back() off an
    // empty text. A revision "152" gives "High". They are set before the replay so that the
    // buffered events follow them.
    if (revision.size() >= 2) {
        service.SetUserProperty("build_variant", BuildVariantName(revision.back()));
        service.SetUserProperty("graphic_api", GraphicsVersion ? GraphicsVersion() : std::string());
        service.SetUserProperty("astc_support", SupportsAstc && SupportsAstc() ? "True" : "False");
    }
    if (!buffered) return;
    for (const auto& entry : *buffered) {
        if (const auto* event = std::get_if<BufferedEvent>(&entry)) {
            SetEvent(event->name, event->level, event->parameters);
        } else {
            const auto& payment = std::get<BufferedPayment>(entry);
            SetEventPayment(payment.name, payment.level, payment.type, payment.price);
        }
    }
}

void StatisticsHandleFirebase::SetEvent(std::string_view name, int level,
                                        const std::vector<StatParameter>& parameters) {
    if (readiness == Readiness::Failed) return;
    if (readiness == Readiness::Waiting) {
        if (!eventBuffer) eventBuffer = std::make_unique<std::deque<std::variant<BufferedEvent, BufferedPayment>>>();
        eventBuffer->push_back(BufferedEvent{std::string(name), level, parameters});
        return;
    }
    // Here the first parameter's value becomes the event name and the rest its parameters. EVENT
    // with the unnamed values "gift" and "3" at level 5 logs "gift" with gift_value "3" and
    // gift_level "5".
    if (name == "EVENT") {
        if (parameters.empty()) {
            Engine::Log::Error(
                "StatEvent.EVENT is used to send parameter as an independent event! It requires at least one "
                "parameter!");
            return;
        }
        ProcessCommonEvent(parameters.front().Value, level,
                           std::vector<StatParameter>(parameters.begin() + 1, parameters.end()));
        return;
    }
    ProcessCommonEvent(name, level, parameters);
}

void StatisticsHandleFirebase::ProcessCommonEvent(std::string_view name, int level,
                                                  const std::vector<StatParameter>& parameters) {
    auto& service = Engine::FirstAnalytics::Current();
    // A bare event gets no level parameter and leads to no separate login or level event.
    if (parameters.empty()) {
        service.LogEvent(std::string(name), {});
        return;
    }
    // REVENUE keeps its parameter names without a prefix and carries no level.
    const Engine::AnalyticsParameters built = name == "REVENUE" ? ConvertToSimpleParameters(parameters)
                                                                : ConvertToFirebaseParameters(name, level, parameters);
    service.LogEvent(std::string(name), built);
    if (separateLoginEvents && name == "LOGIN") LogSeparateLoginEvent(parameters);
    if (separateLevelEvents && level <= logLevelsTill && name == "LEVEL") LogSeparateLevelEvent(level, built);
}

Engine::AnalyticsParameters StatisticsHandleFirebase::ConvertToSimpleParameters(
    const std::vector<StatParameter>& parameters) {
    Engine::AnalyticsParameters built;
    for (const auto& parameter : parameters) built.emplace_back(parameter.Name, parameter.Value);
    return built;
}

// An unnamed parameter is keyed by its position, and named ones before it count too. Three unnamed
// parameters of LEVEL become level_value, level_source and level_parameter_0, followed by
// level_level.
Engine::AnalyticsParameters StatisticsHandleFirebase::ConvertToFirebaseParameters(
    std::string_view name, int level, const std::vector<StatParameter>& parameters) {
    std::string prefix(name);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Engine::AnalyticsParameters built;
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string key;
        if (parameters[i].HasName()) {
            key = prefix + "_" + parameters[i].Name;
        } else if (i < parameterNames.size()) {
            key = prefix + "_" + parameterNames[i];
        } else {
            key = prefix + "_parameter_" + std::to_string(i - parameterNames.size());
        }
        built.emplace_back(std::move(key), parameters[i].Value);
    }
    built.emplace_back(prefix + "_level", std::to_string(level));
    return built;
}

void StatisticsHandleFirebase::LogSeparateLoginEvent(const std::vector<StatParameter>& parameters) {
    // Searching from the back makes the last "day" that has a value decide alone. The whole text
    // must be a number within the limit: "7" logs "DAY_7" by default, while "7a" or an overflowing
    // number logs nothing.
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
        if (it->Name != "day" || !it->HasValue()) continue;
        int day = 0;
        const auto [end, error] = std::from_chars(it->Value.data(), it->Value.data() + it->Value.size(), day);
        if (error == std::errc() && end == it->Value.data() + it->Value.size() && day <= logLoginsTill)
            Engine::FirstAnalytics::Current().LogEvent(FirebaseFormatted(loginFormat, it->Value), {});
        return;
    }
}

void StatisticsHandleFirebase::LogSeparateLevelEvent(int level, const Engine::AnalyticsParameters& built) {
    Engine::AnalyticsParameters inner;
    // Drops the first parameter and the trailing level, which the event name already carries.
    // Three unnamed parameters at level 5 leave level_source and level_parameter_0 under
    // "level_got_5". The size check keeps the range valid for shorter lists.
    if (built.size() > 2) inner.assign(built.begin() + 1, built.end() - 1);
    Engine::FirstAnalytics::Current().LogEvent(FirebaseFormatted(levelFormat, std::to_string(level)), inner);
}

void StatisticsHandleFirebase::SetEventPayment(std::string_view name, int level, std::string_view type, float price) {
    if (readiness == Readiness::Failed) return;
    if (readiness == Readiness::Waiting) {
        if (!eventBuffer) eventBuffer = std::make_unique<std::deque<std::variant<BufferedEvent, BufferedPayment>>>();
        eventBuffer->push_back(BufferedPayment{std::string(name), level, std::string(type), price});
        return;
    }
    using Service = Engine::FirstAnalytics;
    auto& service = Service::Current();
    const double value = price;
    // For these two names the type is sent as the currency and the level goes along as an integer,
    // not as text like in ordinary events. For any other name the type is sent as the content
    // type, and the level is left out.
    if (name == "inapp_valid" || name == "ad_reward") {
        service.LogEvent(name == "inapp_valid" ? Service::EventPurchase : "ad_reward",
                         {{Service::ParameterCurrency, std::string(type)},
                          {Service::ParameterValue, value},
                          {Service::ParameterLevel, static_cast<int64_t>(level)}});
    } else {
        service.LogEvent(std::string(name),
                         {{Service::ParameterContentType, std::string(type)}, {Service::ParameterPrice, value}});
    }
}

}  // namespace Dravik
