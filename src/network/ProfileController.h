#pragma once
// The client of the game server's profile, friend and social endpoints: it introduces the device once the own
// player has loaded, keeps the server's view of the user in the profile registry, uploads a zipped copy of the
// save, downloads stored saves, lists, makes and deletes game profiles, and handles friends.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Key.h"
#include "base/Routine.h"
#include "network/GameProfileInfo.h"
#include "network/NetworkPassport.h"
#include "network/social/SocialData.h"
#include "player/SaveDictionary.h"

namespace Dravik {

class Player;

class ProfileController {
public:
    using SaveDataProvider = std::function<std::map<std::string, std::string>(Player*)>;

    /// The three endpoints, signed with their salts from the network settings.
    static NetworkPassport passport();
    static NetworkPassport friendPassport();
    static NetworkPassport passportSocial();

    static inline Engine::Event<> OnConnectionFailed;
    static inline Engine::Event<> OnConnectionSuccess;
    static inline Engine::Event<std::string> OnSocialProfileLoaded;
    /// Providers of the summary sent with each upload, called in order; the first to give a key wins.
    static inline std::vector<std::pair<Engine::Key, SaveDataProvider>> SaveData;

    /// Wiring and the first init. Once, after the first scene.
    static void Init();
    static Engine::Task<void> InitTask();
    /// Connected: an init was accepted, and neither offline nor maintenance mode is on.
    static bool IsInitializing();
    /// The array under the key in the server's global data; nullopt when missing.
    static std::optional<Engine::JsonArray> GetData(std::string_view key);

    static void SaveParams(Player* player, bool first);
    static void OnPlayerSave(Player* player);
    static Engine::Task<std::optional<std::vector<GameProfileInfo>>> Save();
    static Engine::Task<std::optional<SaveDictionary>> Load(int32_t userId, int32_t profileId, int32_t saveId);
    static Engine::Task<std::optional<std::vector<GameProfileInfo>>> GetListProfiles(int32_t userId);
    /// Whether the request went out and the server answered with a result.
    static Engine::Task<bool> DeleteSave(int32_t profileId, int32_t id);
    static void DeleteProfile(int32_t userId, int32_t profileId);
    static Engine::Task<std::optional<std::vector<GameProfileInfo>>> NewProfile(int32_t userId);
    static void RemoveUser(int32_t userId);
    static Engine::Task<void> UpdateData();

    /// Links the server user to a social account after a social login; the server may answer with the user
    /// already linked to that account, who then becomes the current one.
    static Engine::Task<void> OnLogin(std::string socialKey, std::string socialId, std::string name,
                                      std::string photoUrl);
    /// The login's answer as it stands unless it carries an archive of the game's older version ("zip"): that is
    /// packed again under the current password and sent with the login's fields, and the server's answer to that
    /// is the result. An archive that does not read gives nullopt.
    static Engine::Task<std::optional<Engine::JsonObject>> OnLoginLegacy(std::optional<Engine::JsonObject> data,
                                                                         Engine::JsonObject login);
    /// Asks the server which of a network's friends have saves of the game's older version, sends those that read
    /// back packed under the current password, and reads the profile of the answer.
    static void SearchLegacyFriends(std::vector<SocialData> friends, std::string key);
    /// An archive of the older version, read under the password built around its own piece; nullopt, with an
    /// error line, when it does not read.
    static std::optional<SaveDictionary> OldSave(const std::vector<uint8_t>& zip, const std::string& pass);
    static void InviteFriend(std::string id, bool force);
    /// Whether the request went out and the server answered with a result.
    static Engine::Task<bool> DeleteFriend(int32_t friendId);
    static void OnDeepLink(const std::vector<std::pair<std::string, std::string>>& data);

    static void ParsingProfileData(const Engine::JsonObject* data);
    static std::vector<GameProfileInfo> ParseProfilesData(const Engine::JsonObject* data);
    static std::vector<SaveInfo> ParseSaveListData(const Engine::JsonArray* saves, int32_t profileId);

    static void OnEmptyResult();
    static Engine::Task<void> RepeatInit();
    static void AfterOnConnectionSuccess();
    static void OnAfterLoaded(Player* player, bool first);
    static void OnAfterLoadedCheck(Player* player, bool first);
    static void OnModeChange();
    static void LoadAwait(Player* player, bool first);

    static inline bool isInitializing = false;
    static inline bool locked = false;
    static inline Engine::JsonObject globalData;
    static inline bool makingNewProfile = false;
    static inline SaveDictionary lastSave;
    static inline bool fAwait = false;

    /// A social login has gone out and its answer is not read yet: it may name another user.
    static bool LoginUnderWay() { return loggingIn; }

    static void ResetStatics();

private:
    static Engine::Task<void> InviteFriendTask(std::string id, bool force);
    /// Set while the init request travels, so that its empty answer does not start another init.
    static inline bool initSending = false;
    static inline bool loggingIn = false;
};

}  // namespace Dravik
