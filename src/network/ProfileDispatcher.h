#pragma once
// The hub between the local player and the game server's profile client: the device's identity, the offline mode
// the player chose, the ids of the server user and of its active game profile, the registry of known profiles and
// friends, the loading of a save kept on the server and the throttled upload of the own save.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "network/GameProfileInfo.h"
#include "network/ProfileInfo.h"
#include "player/SaveDictionary.h"

namespace Engine {
class Preferences;
}

namespace Dravik {

class Player;

class ProfileDispatcher {
public:
    static constexpr const char* kDeviceIdKey = "dravik_device_id";
    static constexpr const char* kOfflineModeKey = "dravik_offline_mode";
    static constexpr const char* kProfileIdKey = "dravik_profile_id";

    static inline Engine::Event<> OnModeChange;
    static inline Engine::Event<ProfileInfo*> OnLoadProfile;
    static inline Engine::Event<ProfileInfo*> OnProfileChange;
    static inline Engine::Event<const std::vector<GameProfileInfo>*> OnSave;
    static inline Engine::Event<> OnGameLoadAuto;
    static inline Engine::Event<> OnGameLoadManual;
    static inline Engine::Event<ProfileInfo*> OnAddDataAsCurrent;
    static inline Engine::Event<> OnProfileDelete;

    /// The store of the three keys; the game sets it before the first scene.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    static Engine::Preferences* Preferences() { return preferences; }
    /// Hooks the player's loads and reads the device id (making one on the first start).
    static void Init();
    /// Makes and stores a new device id.
    static void ResetDevice();
    static const std::string& DravikDeviceId() { return _dravikDeviceId; }

    static bool OfflineMode();
    static void OfflineMode(bool value);
    static int32_t DravikUserId() { return dravikUserId; }
    static void DravikUserId(int32_t id) { dravikUserId = id; }
    static int32_t DravikProfileId();
    static void DravikProfileId(int32_t id);

    static inline std::vector<int32_t> Friends;
    static inline std::vector<int32_t> Requests;
    static inline std::vector<int32_t> Invoked;
    static inline std::vector<int32_t> Removed;

    /// The record of a user; for user 0 the default record is made when missing; null for another unknown id.
    static ProfileInfo* Get(int32_t id);
    static ProfileInfo* GetCurrent() { return Get(dravikUserId); }
    /// Registers the record unless one of its id is there; raises OnLoadProfile with it either way.
    static ProfileInfo* AddData(std::shared_ptr<ProfileInfo> record);
    static void AddDataAsCurrent(std::shared_ptr<ProfileInfo> record);
    static void SetCurrentData(const std::string* name, const std::string* photo);
    static void RegisterProfileOnLoad(Player* player, bool first);

    /// Loads a save kept on the server: the own user's other profile or save, or a friend's game.
    static void Load(int32_t userId, int32_t profileId, int32_t saveId, bool hotLoad);
    /// The upload of the own save, at most once per save interval unless the level changed.
    static Engine::Task<void> Save();
    static Engine::Task<void> NewProfile();
    static void DeleteProfile(int32_t profileId);
    /// Whether the server removed the friend (the request went out and gave a result).
    static Engine::Task<bool> DeleteFriend(int32_t friendId);

    /// The receive, apply and cancel steps of Load, apart (tests drive them one by one).
    static Engine::Task<void> ReceiveStep();
    static void ApplyStep();
    static void CancelStep();

    /// `Clocks.time` of the last finished upload; 0 lets the next save upload at once.
    static inline int64_t lastSaveTime = 0;
    /// Seconds after an upload in which no other starts unless one is asked for at once.
    static constexpr int64_t kUploadSpacing = 10;
    static const SaveDictionary* ReceivedData() { return profileData.get(); }

    static void ResetStatics();

private:
    static void SyncActiveProfileData(Player* player, bool first);
    /// The upload of a save that was held back, once its turn has come.
    static void UploadHeld();

    static inline Engine::Preferences* preferences = nullptr;
    static inline int8_t _offlineMode = -1;
    static inline int32_t dravikUserId = 0;
    static inline std::string _dravikDeviceId;
    static inline std::map<int32_t, std::shared_ptr<ProfileInfo>> index;
    static inline int32_t tempUserId = 0, tempProfileId = 0;
    static inline int32_t _dravikProfileId = 0;
    static inline std::unique_ptr<SaveDictionary> profileData = std::make_unique<SaveDictionary>();
    static inline std::shared_ptr<ProfileInfo> profileInfo;
    static inline int32_t _userId = 0, _profileId = 0, _saveId = 0;
    static inline int64_t currentTask = 0;
    static inline int64_t taskCounter = 0;
    static inline std::vector<int64_t> droppedTasks;
    static inline int64_t lastUploadTime = 0;
    static inline bool uploading = false;
    static inline bool uploadHeld = false;
};

}  // namespace Dravik
