#pragma once
// The one entry through which the game reports analytics events.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "statistics/StatParameter.h"
#include "statistics/StatisticsHandle.h"

namespace Engine {
class Preferences;
}

namespace Dravik {

/// Hands each event, with the player's level, to every destination that lists its name; flushes on a timer, on a
/// few urgent names and on pause and resume; keeps the destinations' queued data under "stat" in the preferences
/// between runs. One instance lives across scene changes; a second destroys itself. Events before it wakes are
/// dropped. A destination that throws is logged and the others still receive the event.
class Statistics : public Engine::Component {
    DESCRIBED(Statistics, Engine::Component)

public:
    static constexpr std::string_view kPreferenceKey = "stat";

    static void SetEvent(std::string_view name, std::vector<StatParameter> parameters = {});
    static void SetEvent(std::string_view name, const std::vector<std::string>& texts);
    static void SetEventPayment(std::string_view name, std::string_view type, float price);
    static void AddParametersModifier(const std::string& name, StatParametersModifier modifier);
    static void RemoveParametersModifier(const std::string& name, StatParametersModifier modifier);
    /// The destinations of a name in the order of `handles`; null when none.
    static const std::vector<Engine::Ref<StatisticsHandle>>* GetSupportedHandles(std::string_view name);
    static void SendEvents();
    /// (Re)starts the flush timer: a flush `sendTimeout` game seconds after the last call.
    static void StartTimer();
    static void StartTimer(int seconds);
    static void StopTimer();
    static int PlayerLevel() { return playerLevel; }
    static void PlayerLevel(int level) { playerLevel = level; }
    /// Whether the remote log is on; every event is then also echoed into the log.
    static bool isFirstWaveLog();
    static Statistics* Instance() { return instance.Get(); }

    /// Where the destinations' data is kept; without a store nothing is kept.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    /// Forgets the statics (tests).
    static void ResetStatics();

    int sendTimeout = 300;
    std::vector<Engine::Ref<StatisticsHandle>> handles;
    /// The remote log's upload address, once the log is on.
    std::optional<std::string> sysurl;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void BuildNameMap();
    void Save();
    void Restore();
    static void LogFirstWave(std::string_view name, const std::vector<StatParameter>& parameters);

    static inline Engine::Ref<Statistics> instance;
    static inline int playerLevel = 0;
    static inline std::unordered_map<std::string, std::vector<Engine::Ref<StatisticsHandle>>> eventSupportedHandles;
    static inline std::unique_ptr<std::map<std::string, std::set<StatParametersModifier>>> parametersModifiers;
    static inline Engine::Preferences* preferences = nullptr;
};

}  // namespace Dravik
