#pragma once
// The one entry through which the game reports analytics events.
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/Routine.h"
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
///
/// It also carries the remote device log: at each enable it asks the maker's log endpoint for an upload address;
/// only a reply that begins with "http" switches uploading on, and then every log line (and the up to 255 lines
/// collected since the start) goes up as one record, one upload at a time, each tried at most five times. Any other
/// outcome switches the log off for the run.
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

    /// The most log lines kept while no upload address is known.
    static constexpr size_t kLogCacheSize = 255;
    static constexpr int kLogUploadTries = 5;
    /// Starts capturing log lines (once per run); later calls do nothing more.
    static void SubscribeHandle();
    /// The log callback: caches the line while no address is known, else uploads it. Safe on any thread.
    static void HandleLog(Engine::LogLevel level, std::string_view text);
    /// A log line as the endpoint receives it.
    static std::string LogRecord(Engine::LogLevel level, std::string_view text, std::string_view trace = {});
    /// The address request; the answer decides whether the log goes up.
    Engine::Routine SetHandleAddress();
    /// Uploads the lines collected before the address was known, oldest first.
    Engine::Routine CacheSend();
    /// Queues one record for upload when it and the address are both non-empty.
    void UploadSysLog(std::string record);
    /// Uploads one record: at most five tries, a second apart.
    Engine::Routine SendData(std::string record);
    /// Switches the remote log off for the run: nothing more is captured or uploaded.
    void UnsubscribeSysLog();
    /// The lines collected while no address is known; empty once uploaded or switched off.
    static std::vector<std::string> CachedLog();
    static Statistics* Instance() { return instance.Get(); }

    /// Where the destinations' data is kept; without a store nothing is kept.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    /// Forgets the statics (tests).
    static void ResetStatics();
    /// Forgets the remote log's capture, so that the next SubscribeHandle registers it again (tests).
    static void ResetRemoteLog();

    int sendTimeout = 300;
    std::vector<Engine::Ref<StatisticsHandle>> handles;
    /// The remote log's upload address, once the log is on.
    std::optional<std::string> sysurl;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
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

    static std::vector<std::pair<std::string, std::string>> LogFields();
    Engine::Routine DrainUploads();
    /// Records waiting for the one upload permit, in order of arrival.
    std::deque<std::string> semaphoreSlim;
    bool uploading = false;
    static inline bool handeled = false;
};

}  // namespace Dravik
