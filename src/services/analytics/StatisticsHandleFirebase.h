#pragma once
// The destination of the first analytics service.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/AnalyticsServices.h"
#include "statistics/StatisticsHandle.h"

namespace Dravik {

/// Forwards events and payments to the first analytics service under names of its own, with the level as a last
/// parameter; keeps them in arrival order until the service has started, then hands them over, or drops them when
/// the start failed. Optionally logs a separate event for each early level and login day.
class StatisticsHandleFirebase : public StatisticsHandle {
    DESCRIBED(StatisticsHandleFirebase, StatisticsHandle)

public:
    std::string GetKey() const override { return "fire"; }
    void SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) override;
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override;

    void OnFirebaseInitialized(bool success);
    /// The service's parameters of an ordinary event: each parameter under the lower-case event name and its own
    /// name (or its position's), then the level.
    static Engine::AnalyticsParameters ConvertToFirebaseParameters(std::string_view name, int level,
                                                                   const std::vector<StatParameter>& parameters);
    static Engine::AnalyticsParameters ConvertToSimpleParameters(const std::vector<StatParameter>& parameters);

    bool separateLevelEvents = false;
    int logLevelsTill = 20;
    std::string levelFormat = "level_got_{0}";
    bool separateLoginEvents = true;
    int logLoginsTill = 30;
    std::string loginFormat = "DAY_{0}";
    static inline const std::vector<std::string> parameterNames = {"value", "source"};
    /// The graphics device's version text and whether it decodes ASTC 4x4 textures, as the renderer reports them;
    /// unset, the properties say "" and "False".
    static inline std::function<std::string()> GraphicsVersion;
    static inline std::function<bool()> SupportsAstc;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    struct BufferedEvent {
        std::string name;
        int level = 0;
        std::vector<StatParameter> parameters;
    };
    struct BufferedPayment {
        std::string name;
        int level = 0;
        std::string type;
        float price = 0;
    };
    enum class Readiness { Waiting, Ready, Failed };

    void ProcessCommonEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters);
    void LogSeparateLoginEvent(const std::vector<StatParameter>& parameters);
    void LogSeparateLevelEvent(int level, const Engine::AnalyticsParameters& built);

    Readiness readiness = Readiness::Waiting;
    std::unique_ptr<std::deque<std::variant<BufferedEvent, BufferedPayment>>> eventBuffer;
};

}  // namespace Dravik
