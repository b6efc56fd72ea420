#pragma once
// The cache of remote configuration values.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// Keeps the remote values as texts, refreshes them from the service after its start and on every resume, and
/// stores them in the save section "remote" so that the last known values hold at the next start. A look-up of a
/// missing key, or of a text that does not read as the asked type, gives the caller's default.
class RemoteConfigData : public Engine::Component {
    DESCRIBED(RemoteConfigData, Engine::Component)

public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static bool GetRemoteBool(std::string_view key, bool fallback);
    static int32_t GetRemoteInt(std::string_view key, int32_t fallback);
    static std::string GetRemoteString(std::string_view key, std::string fallback);
    static void UpdateValues();
    static std::optional<JsonValue> Serialize(Player& player);
    static void Deserialize(Player& player, const JsonValue* section);
    /// Forgets the cache (tests, restarts).
    static void ResetStatics();

    /// Each key with its text, in the order the service or the save gave them.
    static inline Values RemoteValues;
    static inline Engine::Event<> OnDataLoad;

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static const std::string* Find(std::string_view key);
    static void Refilled(bool fetched);
    void OnInitialized(bool success);
};

}  // namespace Dravik
