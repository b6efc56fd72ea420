#pragma once
// A destination of analytics events: an analytics service, or the maker's own endpoint.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Component.h"
#include "statistics/StatParameter.h"

namespace Dravik {

/// Receives the events whose names it lists (scene configuration). The statistics service catches and logs what
/// a destination throws, so one failing destination never stops the others.
class StatisticsHandle : public Engine::Component {
    DESCRIBED(StatisticsHandle, Engine::Component)

public:
    /// The destination's fixed key, under which its saved data is found again.
    virtual std::string GetKey() const = 0;
    virtual void SetEvent(std::string_view /*name*/, int /*level*/, const std::vector<StatParameter>& /*parameters*/) {}
    virtual void SetEventPayment(std::string_view /*name*/, int /*level*/, std::string_view /*type*/, float /*price*/) {
    }
    virtual void SendEvents() {}
    /// What to keep until the next run; nullopt keeps nothing.
    virtual std::optional<Engine::JsonObject> Serialize() { return std::nullopt; }
    virtual void Deserialize(const Engine::JsonObject& /*data*/) {}

    /// The ordinary names, then the payment names, each in list order.
    std::vector<std::string> GetAllSupportedTags() const;
    bool IsTagSupported(std::string_view name) const;

    std::vector<std::string> supportedTags;
    std::vector<std::string> supportedPurchaseTags;
};

}  // namespace Dravik
