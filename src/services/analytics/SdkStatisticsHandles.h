#pragma once
// The destinations of the social network's service, the attribution service and the second analytics service.
#include <string>
#include <vector>

#include "statistics/StatisticsHandle.h"

namespace Dravik {

/// Reports payments as purchases once the social network's service is initialised (it initialises it when it
/// starts); ordinary events are ignored, and payments before the service is up are dropped.
class StatisticsHandleFacebook : public StatisticsHandle {
    DESCRIBED(StatisticsHandleFacebook, StatisticsHandle)

public:
    std::string GetKey() const override { return "fbk"; }
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override;

protected:
    void OnStart() override;
};

/// Sends events to the attribution service while it is started, as maps of texts with the level under
/// "af_level"; two parameters under one name fail the event, which is then not sent.
class StatisticsHandleAppsflyer : public StatisticsHandle {
    DESCRIBED(StatisticsHandleAppsflyer, StatisticsHandle)

public:
    std::string GetKey() const override { return "appsf"; }
    void SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) override;
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override;
};

/// Reports events to the second analytics service while it is initialised, with the level under "level";
/// payments also as revenue. Two parameters under one name fail the event, which is then not sent.
class StatisticsHandleAppMetrica : public StatisticsHandle {
    DESCRIBED(StatisticsHandleAppMetrica, StatisticsHandle)

public:
    std::string GetKey() const override { return "yam"; }
    void SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) override;
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override;
};

}  // namespace Dravik
