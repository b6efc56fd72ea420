/*
 * Keeps the player's profile on the game server in step with the local game: init, upload and
 * download of saves, profile lists, social login and friends. Init() subscribes to game and
 * network events and starts InitTask; an answer that names a user opens the way for the other
 * requests and refills ProfileDispatcher, while a failure raises the event that leads to a timed
 * retry. Requests that change a profile take turns through one shared flag, `locked`, held by a
 * scope guard. Most user-bound requests also carry a standing, so a login that changes the user
 * can hold them back or drop them. Local saves are captured in lastSave first and uploaded from
 * there, so an upload needs a load or save of the current player before it.
 */
#include "network/ProfileController.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/clock/DateTime.h"
#include "core/config/BundleManager.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "core/tools/StringUtils.h"
#include "network/DeepLinkController.h"
#include "network/NetworkController.h"
#include "network/ProfileDispatcher.h"
#include "platform/Preferences.h"
#include "platform/services/Device.h"
#include "player/Player.h"
#include "player/scenes/PlayerSceneManager.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/ZipFile.h"

namespace Dravik {

namespace {

// Owner of the lasting subscriptions, by which ResetStatics takes them off again. Handlers that
// must be removable on their own use separate keys.
const Engine::Key kControllerOwner("ProfileController");
// Seconds of real time between two looks at the lock or at the player's readiness.
constexpr double kPoll = 0.1;

int32_t Int(const Engine::JsonObject* object, std::string_view key) { return JSONHelper::Get<int32_t>(object, key, 0); }
std::string Text(const Engine::JsonObject* object, std::string_view key) {
    return JSONHelper::Get<std::string>(object, key, std::string());
}
// A null object, a missing key and a value of another type all give null, so nested lookups need
// no checks in between. The pointer leads into the given object and is good only as long as that
// object lives unchanged.
const Engine::JsonObject* Object(const Engine::JsonObject* object, std::string_view key) {
    const Engine::JsonValue* value = object ? object->Find(key) : nullptr;
    return value ? value->TryObject() : nullptr;
}
const Engine::JsonArray* Array(const Engine::JsonObject* object, std::string_view key) {
    const Engine::JsonValue* value = object ? object->Find(key) : nullptr;
    return value ? value->TryArray() : nullptr;
}

/// "dd.MM.yy H:mm" of a server time; the empty text for one that does not read as a date.
std::string ShortDate(const std::string& text) {
    // For example, 5 March 2024, 7:08 becomes "05.03.24 7:08": the hour alone is not padded.
    auto date = DateTime::Parse(text);
    if (!date) return {};
    return fmt::format("{:02}.{:02}.{:02} {}:{:02}", date->Day(), date->Month(), date->Year() % 100, date->Hour(),
                       date->Minute());
}

std::string LongDate(const std::string& text) {
    auto date = DateTime::Parse(text);
    return date ? date->ToString() : std::string();
}

/// Waits, polling, until the profile-changing lock is free, then takes it.
Engine::Task<void> TakeLock() {
    while (ProfileController::locked) co_await Engine::RealSeconds(kPoll);
    // Nothing suspends between the last look and this store, so two waiters resumed on the same
    // thread cannot both take the lock. The caller creates a ProfileLockHold right after, as this
    // function frees nothing.
    ProfileController::locked = true;
}

/// Frees the profile-changing lock when it goes out of scope, unless released before: on a return, on a failure
/// thrown from a request, and when the coroutine that holds it is destroyed where it waits.
class ProfileLockHold {
public:
    // Does not take the lock: it assumes the creator has just set it, by TakeLock or by hand.
    ProfileLockHold() = default;
    // A copy would free the lock a second time, perhaps when another request already holds it.
    ProfileLockHold(const ProfileLockHold&) = delete;
    ProfileLockHold& operator=(const ProfileLockHold&) = delete;
    ~ProfileLockHold() { Release(); }
    // Only the first call frees the flag. After an early release another coroutine may hold the
    // lock, and the destructor's call must leave that one alone.
    void Release() {
        if (held) ProfileController::locked = false;
        held = false;
    }

private:
    bool held = true;
};

// Packing and unpacking of current saves both use this password, so it must give the same text for
// the same player. Old saves bring their own instead, see OldSave.
std::string Password() { return PlayerProfile::GetPassword(Player::Sole()); }

/// The "zip" array of an old save as bytes, one a number; an element that is no number is left out.
std::vector<uint8_t> ArchiveBytes(const Engine::JsonObject* entry) {
    std::vector<uint8_t> bytes;
    if (const Engine::JsonArray* numbers = Array(entry, "zip")) {
        bytes.reserve(numbers->Count());
        // The cast keeps the low eight bits, so -1 becomes 255. Leaving out an element shifts the
        // bytes after it.
        for (const Engine::JsonValue& number : *numbers)
            if (number.IsInt()) bytes.push_back(static_cast<uint8_t>(number.AsInt()));
    }
    return bytes;
}

/// The level, coins and gems of an old save's summary text, as they stand; a missing or null one is `missing`.
/// A text that is no JSON object gives an empty summary.
Engine::JsonObject OldSummary(const std::string& text, const Engine::JsonValue& missing) {
    Engine::JsonObject summary;
    auto data = Engine::JsonObject::FromJson(text);
    if (!data) return summary;
    // With {"level": 7, "gem": null} and a `missing` of 0 the summary is level 7, coin 0, gem 0;
    // other keys of the text are not taken over.
    for (const char* key : {"level", "coin", "gem"}) {
        const Engine::JsonValue* value = data->Find(key);
        summary.Set(key, value && !value->IsNull() ? *value : missing);
    }
    return summary;
}

/// Whether a user record of an answer names a user: the server's ids start at 1.
bool NamesUser(const Engine::JsonObject* data) { return Int(data, "id") > 0; }

/// A request of the user logged in now stands while that user stays logged in: a login as someone else may be
/// answered while it waits for its turn, and the server would refuse it as another user's. While a login is under
/// way, its answer not yet read, the request waits for it.
NetworkController::Standing WhileLoggedIn() {
    // Read when the request is made, not when it is sent; the lambda compares this remembered id
    // with the one of the moment it is asked.
    const int32_t user = ProfileDispatcher::DravikUserId();
    return [user] {
        using Turn = NetworkController::Turn;
        // Comes before the comparison: until the login's answer is parsed the id is still the old
        // one and would wrongly give Go. If user 12 asked and the login ends as 15, the request is
        // dropped; if the login fails, 12 still matches and it goes.
        if (ProfileController::LoginUnderWay()) return Turn::Later;
        return ProfileDispatcher::DravikUserId() == user ? Turn::Go : Turn::Drop;
    };
}

/// Marks a social login under way until its answer has been read, however the login ends.
class LoginHold {
public:
    // Keeps a reference, so the flag must outlive the hold; the one passed in OnLogin is the
    // controller's shared flag.
    explicit LoginHold(bool& flag) : flag(flag) { flag = true; }
    LoginHold(const LoginHold&) = delete;
    LoginHold& operator=(const LoginHold&) = delete;
    ~LoginHold() { Release(); }
    void Release() { flag = false; }

private:
    bool& flag;
};

}  // namespace

NetworkPassport ProfileController::passport() { return {NetworkConfig::ProfileSalt(), "Profile", 1, "api"}; }
NetworkPassport ProfileController::friendPassport() { return {NetworkConfig::FriendSalt(), "Friend", 1, "api"}; }
NetworkPassport ProfileController::passportSocial() { return {NetworkConfig::SocialSalt(), "Social", 1, "api"}; }

// Wires the controller to its events and starts the first init. Several handlers start coroutines
// and drop the task, so nobody waits for those runs or sees their result.
void ProfileController::Init() {
    ProfileDispatcher::OnModeChange.Add(kControllerOwner, [] { OnModeChange(); });
    DeepLinkController::OnDeepLink.Add(kControllerOwner, [](const std::optional<DeepLinkController::LinkData>& data) {
        if (data) OnDeepLink(*data);
    });
    // Closes the retry circle: a failed InitTask raises this event, RepeatInit pauses and runs
    // InitTask again, until an init succeeds or InitTask returns without sending.
    OnConnectionFailed.Add(kControllerOwner, [] { [[maybe_unused]] auto retry = RepeatInit(); });
    OnConnectionSuccess.Add(kControllerOwner, [] { AfterOnConnectionSuccess(); });
    Player::OnAfterLoaded.Add(kControllerOwner, [](Player* player, bool first) { OnAfterLoaded(player, first); });
    Player::OnSaved.Add(kControllerOwner, [](Player* player) { OnPlayerSave(player); });
    // A key of its own lets OnAfterLoadedCheck unsubscribe itself after its first full run, while
    // the handler above under the common owner stays.
    Player::OnAfterLoaded.Add(Engine::Key("ProfileController.Check"),
                              [](Player* player, bool first) { OnAfterLoadedCheck(player, first); });
    Player::OnLoaded.Add(kControllerOwner, [](Player* player, bool first) { SaveParams(player, first); });
    // The summary stored beside each copy: the level, which the server keeps as the profile's level.
    SaveData.emplace_back(Engine::Key("ProfileController.Level"), [](Player* player) {
        std::map<std::string, std::string> summary;
        if (player && NetworkConfig::SaveDataUseLevel()) summary["level"] = std::to_string(player->level());
        return summary;
    });
    // The flag means that an init was answered with a user, not that one is running; until then
    // the profile requests give up at once.
    isInitializing = false;
    [[maybe_unused]] auto init = InitTask();
    NetworkController::OnEmptyResult.Add(kControllerOwner, [] { OnEmptyResult(); });
    NetworkController::OnModeChange.Add(kControllerOwner, [] { OnModeChange(); });
}

// True once the server has named the user and neither offline mode nor maintenance stands in the
// way. The raw flag survives both modes, so this turns true again by itself when they end.
bool ProfileController::IsInitializing() {
    return isInitializing && !ProfileDispatcher::OfflineMode() && !NetworkController::TechMode();
}

// Hands out a copy from the "gl_data" of the last successful init; nullopt when the key is missing
// or its value is no array.
std::optional<Engine::JsonArray> ProfileController::GetData(std::string_view key) {
    const Engine::JsonArray* array = Array(&globalData, key);
    if (!array) return std::nullopt;
    return *array;
}

// Waits for a loaded player and a free lock, sends the init and then raises either
// OnConnectionSuccess or OnConnectionFailed. The early returns raise neither, so they start no
// retry.
Engine::Task<void> ProfileController::InitTask() {
    // Offline, nothing is sent; switching offline mode off starts the init again.
    if (ProfileDispatcher::OfflineMode() || !NetworkConfig::HasServer()) co_return;
    auto ready = [] {
        Player* player = Player::Current();
        return player && player->Loaded() && !locked;
    };
    while (!ready()) co_await Engine::RealSeconds(kPoll);
    // Asked again, as offline mode may have been switched on during the wait.
    if (ProfileDispatcher::OfflineMode()) co_return;
    // ready() has just seen the lock free and nothing has suspended since, so it is taken directly
    // instead of through TakeLock.
    locked = true;
    ProfileLockHold lock;
    // Must be set before the request, which carries it as "device_id"; after RepeatInit has reset
    // the device this line picks up the id anew.
    NetworkController::device = ProfileDispatcher::DravikDeviceId();
    Engine::Preferences* store = ProfileDispatcher::Preferences();
    std::string lang = store ? store->GetString("Language") : std::string();
    Engine::JsonObject payload{{"model", "Desktop"},
                               {"UDID", Engine::Device::Current().DeviceId()},
                               {"bundle", CurrentBundle::identifier()},
                               {"platform", CurrentBundle::PlatformName()},
                               {"lang", lang.empty() ? std::string("EN") : lang},
                               {"profile_id", ProfileDispatcher::DravikProfileId()}};
    // While this is set, OnEmptyResult starts no init of its own; otherwise an empty answer would
    // cause a second init beside the timed retry.
    initSending = true;
    std::optional<Engine::JsonObject> answer;
    // The flag has to fall on a thrown failure too, or later empty answers to other requests would
    // no longer lead to a new init. The lock needs no such care, its holder frees it.
    try {
        answer = co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Init);
    } catch (...) {
        initSending = false;
        throw;
    }
    initSending = false;
    const std::string error = answer ? Text(&*answer, "error") : std::string();
    // A broken server or a meddling network can send a whole answer that names no user; taken as the player's, it
    // would replace the stored profile id, and every request after it would be refused as another user's.
    if (answer && StringUtils::IsBlank(error) && NamesUser(&*answer)) {
        // Set before the event is raised: AfterOnConnectionSuccess runs a check that does nothing
        // while IsInitializing() is false.
        isInitializing = true;
        ParsingProfileData(&*answer);
        const Engine::JsonObject* global = Object(&*answer, "gl_data");
        // Replaced as a whole, so keys of an earlier init do not linger when the new answer lacks
        // them.
        globalData = global ? *global : Engine::JsonObject{};
        // The handlers run while this coroutine still holds the lock; an upload they cause waits
        // in TakeLock until it returns.
        OnConnectionSuccess.Raise();
    } else {
        // During maintenance a failed init is expected, so it leaves no warning here; the failure
        // event is raised all the same and keeps the retry going.
        if (!NetworkController::TechMode()) Engine::Log::Warning("<color=Yellow>Remote</color> Init Error");
        isInitializing = false;
        OnConnectionFailed.Raise();
    }
}

// Rebuilds the friend lists and the current user from a user record; also used for the "user"
// object of social and friend answers. A record without a positive id, or none, changes nothing,
// because the check stands before the lists are cleared.
void ProfileController::ParsingProfileData(const Engine::JsonObject* data) {
    if (!NamesUser(data)) return;
    const int32_t userId = Int(data, "id");
    const Engine::JsonObject* profile = Object(data, "profile");
    auto user =
        std::make_shared<ProfileInfo>(userId, Text(data, "name"), Text(data, "avatar"), Int(profile, "id"),
                                      LongDate(Text(data, "updated_at")), Text(data, "lang"), Int(profile, "level"));
    // The answer carries the full set of relations, so the lists start empty; entries are not
    // merged with earlier ones.
    ProfileDispatcher::Invoked.clear();
    ProfileDispatcher::Friends.clear();
    ProfileDispatcher::Requests.clear();
    ProfileDispatcher::Removed.clear();
    // A friendship may be listed from both sides; its friend is listed once.
    auto addOnce = [](std::vector<int32_t>& list, int32_t id) {
        if (std::ranges::find(list, id) == list.end()) list.push_back(id);
    };
    if (const Engine::JsonArray* friends = Array(data, "friends")) {
        Engine::Guard("ProfileController friends", [&] {
            for (const Engine::JsonValue& element : *friends) {
                const Engine::JsonObject* link = element.TryObject();
                if (!link) continue;
                const int32_t from = Int(link, "user_id"), to = Int(link, "friend_id"), status = Int(link, "status");
                const Engine::JsonObject* other = Object(link, "data");
                // Each link has a direction. For player 10, a link 10 to 20 with status 0 puts 20
                // into Invoked, a link 20 to 10 with status 0 puts 20 into Requests, and status 1
                // gives a friend either way.
                if (from == userId) {
                    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(
                        to, Text(other, "name"), Text(other, "avatar"), Int(other, "profile_id"),
                        Text(other, "updated_at"), Text(other, "lang"), Int(other, "level")));
                    // On the player's own links any status other than 0 and 2 counts as a friend.
                    // On links from others only 0 and 1 are read, the rest are passed over.
                    addOnce(status == 0   ? ProfileDispatcher::Invoked
                            : status == 2 ? ProfileDispatcher::Removed
                                          : ProfileDispatcher::Friends,
                            to);
                } else if (to == userId && status == 1) {
                    // An invitation the player accepted: a friend as well, on this side of the relation too.
                    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(
                        from, Text(other, "name"), Text(other, "avatar"), Int(other, "profile_id"),
                        Text(other, "updated_at"), Text(other, "lang"), Int(other, "level")));
                    addOnce(ProfileDispatcher::Friends, from);
                } else if (to == userId && status == 0) {
                    // Someone who merely asks is stored with profile 0 and level 0, whatever the
                    // record says.
                    ProfileDispatcher::AddData(
                        std::make_shared<ProfileInfo>(from, Text(other, "name"), Text(other, "avatar"), 0,
                                                      Text(other, "updated_at"), Text(other, "lang"), 0));
                    addOnce(ProfileDispatcher::Requests, from);
                }
            }
        });
    }
    // Last step: it replaces the current record, so a ProfileInfo pointer fetched before this call
    // must not be used after it. Callers keep ids or copies instead.
    ProfileDispatcher::AddDataAsCurrent(std::move(user));
}

// Captures the save data that the next upload will pack. Players other than the current one are
// ignored, so their loading cannot slip into this user's upload.
void ProfileController::SaveParams(Player* player, bool) {
    if (player && player == Player::Current()) lastSave = Player::GetLastLoadedProfile();
}

void ProfileController::OnPlayerSave(Player* player) {
    if (!player || player != Player::Current()) return;
    // With a minimum level of 3, a level 2 game is not uploaded unless the flag is set.
    if (player->level() < NetworkConfig::MinSaveLevel() && !makingNewProfile) return;
    // Latches: after one save has passed, later ones pass at any level, even if the minimum is
    // raised. Here only ResetStatics clears it.
    makingNewProfile = true;
    // Has to come before the delayed upload, which packs lastSave and not the live player.
    SaveParams(player, false);
    Delay::Call([] { [[maybe_unused]] auto upload = ProfileDispatcher::Save(); });
}

// Uploads lastSave and completes with the server's profile list. nullopt means that nothing was
// sent at this point; a request that failed or was dropped gives an empty list instead.
Engine::Task<std::optional<std::vector<GameProfileInfo>>> ProfileController::Save() {
    if (!IsInitializing() || lastSave.Empty()) co_return std::nullopt;
    // Packed before the wait for the lock, so the upload holds the state of the call even if
    // another save replaces lastSave meanwhile.
    const std::vector<uint8_t> archive = ZipFile::Save(lastSave, Password());
    Engine::JsonObject info;
    if (Player* player = Player::Current()) {
        for (const auto& [owner, provider] : SaveData) {
            if (!provider) continue;
            // For a key that several providers give, the one standing earlier in SaveData wins.
            for (const auto& [key, value] : provider(player))
                if (!info.Has(key)) info.Set(key, value);
        }
    }
    co_await TakeLock();
    ProfileLockHold lock;
    // The user and profile are read once the lock is ours: an init answered meanwhile may have named another user.
    const ProfileInfo* current = ProfileDispatcher::GetCurrent();
    Engine::JsonObject payload{{"uid", current ? current->id() : 0},
                               {"pid", current ? current->activeProfileID : 0},
                               {"save", StringUtils::EscapeURL(StringUtils::Encode(archive))},
                               {"isEnc", 1},
                               {"info", std::move(info)}};
    auto answer =
        co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Save, WhileLoggedIn());
    lock.Release();
    co_return ParseProfilesData(answer ? &*answer : nullptr);
}

// Completes with a dictionary that has been unpacked and holds something, or with nullopt. It
// applies nothing itself, so the local game is untouched until the caller loads the result.
Engine::Task<std::optional<SaveDictionary>> ProfileController::Load(int32_t userId, int32_t profileId, int32_t saveId) {
    if (!IsInitializing()) co_return std::nullopt;
    Engine::JsonObject payload{{"uid", userId}, {"pid", profileId}, {"save", saveId}};
    auto answer = co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Load);
    if (!answer) co_return std::nullopt;
    const std::vector<uint8_t> bytes = StringUtils::Decode(Text(&*answer, "save"));
    SaveDictionary dictionary;
    // A downloaded save is read as strictly as a local one: a damaged or empty archive replaces nothing.
    if (bytes.empty() || !ZipFile::Load(&bytes, dictionary, Password()) || dictionary.Empty()) {
        Engine::Log::Error("Remote: Error while unzipping");
        co_return std::nullopt;
    }
    co_return dictionary;
}

// As with Save, nullopt means not asked, and an empty list may also stand for a failed request.
Engine::Task<std::optional<std::vector<GameProfileInfo>>> ProfileController::GetListProfiles(int32_t userId) {
    if (!IsInitializing()) co_return std::nullopt;
    Engine::JsonObject payload{{"uid", userId}};
    auto answer =
        co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::GetList, WhileLoggedIn());
    co_return ParseProfilesData(answer ? &*answer : nullptr);
}

// True says only that a data object came back. A request dropped because the user changed gives
// false, like a failure.
Engine::Task<bool> ProfileController::DeleteSave(int32_t profileId, int32_t id) {
    if (!IsInitializing()) co_return false;
    co_await TakeLock();
    ProfileLockHold lock;
    Engine::JsonObject payload{{"pid", profileId}, {"save", id}};
    auto answer = co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::DeleteSave,
                                                          WhileLoggedIn());
    co_return answer.has_value();
}

void ProfileController::DeleteProfile(int32_t userId, int32_t profileId) {
    struct Run {
        // A static function instead of a capturing lambda: its parameters are copied into the
        // coroutine's frame, while captures would be gone with the lambda object at the first
        // suspension after the outer call returned.
        static Engine::Task<void> Go(int32_t user, int32_t profile) {
            if (!IsInitializing()) co_return;
            co_await TakeLock();
            ProfileLockHold lock;
            Engine::JsonObject payload{{"uid", user}, {"pid", profile}};
            co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Delete,
                                                    WhileLoggedIn());
        }
    };
    [[maybe_unused]] auto task = Run::Go(userId, profileId);
}

void ProfileController::RemoveUser(int32_t userId) {
    struct Run {
        static Engine::Task<void> Go(int32_t user) {
            // Looks at the raw flag and not at IsInitializing(), so offline mode or maintenance
            // does not stop the removal here; an answered init is still needed.
            if (!isInitializing) co_return;
            co_await TakeLock();
            ProfileLockHold lock;
            Engine::JsonObject payload{{"uid", user}, {"pid", -1}, {"offline", 1}};
            co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Delete,
                                                    WhileLoggedIn());
        }
    };
    [[maybe_unused]] auto task = Run::Go(userId);
}

// Asks the server for a new profile, loads an empty game, makes the new id the active one, uploads
// that game and completes with the fresh list. The order matters: an upload before the id is
// switched would write the empty game into the old profile.
Engine::Task<std::optional<std::vector<GameProfileInfo>>> ProfileController::NewProfile(int32_t userId) {
    if (!IsInitializing()) co_return std::nullopt;
    co_await TakeLock();
    ProfileLockHold lock;
    // Lets the new game's saves past the minimum level in OnPlayerSave, which a fresh player would
    // not reach.
    makingNewProfile = true;
    Engine::JsonObject payload{{"uid", userId}};
    auto answer =
        co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::New, WhileLoggedIn());
    const int32_t newId = answer ? Int(&*answer, "pid") : 0;
    // Without the new profile's id nothing changes: the local game and the stored id stay.
    if (newId <= 0) co_return std::nullopt;
    // Only the id is kept over the load below, since the record may be replaced while this
    // coroutine waits; it is looked up again afterwards.
    ProfileInfo* kept = ProfileDispatcher::GetCurrent();
    const int32_t keptId = kept ? kept->id() : 0;
    // Set before the handler is added and the load starts: a load that finished at once would
    // otherwise clear the flag first and the wait below would never end.
    fAwait = true;
    Player::OnAfterLoaded.Add(Engine::Key("ProfileController.LoadAwait"),
                              [](Player* player, bool first) { LoadAwait(player, first); });
    // The second way out of the wait, for a load whose event does not come. LoadAwait removes both
    // ways, whichever fires first.
    Delay::CallInQueueLate([] { LoadAwait(nullptr, false); }, Engine::Key("pController"), 2);
    // Without a scene manager the current player loads the empty save directly; with neither, only
    // the queued call ends the wait.
    if (PlayerSceneManager::Instance())
        PlayerSceneManager::Load(SaveDictionary());
    else if (Player* player = Player::Current())
        player->Load(SaveDictionary());
    while (fAwait) co_await Engine::NextFrame();
    if (ProfileInfo* record = ProfileDispatcher::Get(keptId)) record->activeProfileID = newId;
    // Changes the stored id as well as the record above, because the next init sends the stored
    // one as "profile_id".
    ProfileDispatcher::DravikProfileId(newId);
    // The upload takes the lock itself.
    lock.Release();
    co_await Save();
    co_return co_await GetListProfiles(userId);
}

// Sends the current name and picture and takes over what the server answers, so a name it has
// changed shows up locally.
Engine::Task<void> ProfileController::UpdateData() {
    if (!IsInitializing() || !ProfileDispatcher::GetCurrent()) co_return;
    co_await TakeLock();
    ProfileLockHold lock;
    // Taken once the lock is ours: an init answered meanwhile replaces the current record, and the old one is gone.
    const ProfileInfo* current = ProfileDispatcher::GetCurrent();
    if (!current) co_return;
    const int32_t id = current->id();
    Engine::JsonObject payload{{"uid", id}, {"name", current->name}, {"avatar", current->photoUrl()}};
    auto answer =
        co_await NetworkController::SendRequest(passport(), std::move(payload), RequestType::Update, WhileLoggedIn());
    lock.Release();
    // Found again by id, as the record read before the request may have been replaced while it
    // travelled; if the user is gone, the answer is ignored.
    ProfileInfo* record = ProfileDispatcher::Get(id);
    if (answer && record) {
        record->name = Text(&*answer, "name");
        record->_photoUrl(Text(&*answer, "avatar"));
    }
}

// Null data or a missing "list" gives an empty list; elements that are no objects are skipped.
std::vector<GameProfileInfo> ProfileController::ParseProfilesData(const Engine::JsonObject* data) {
    std::vector<GameProfileInfo> list;
    const Engine::JsonArray* profiles = Array(data, "list");
    if (!profiles) return list;
    for (const Engine::JsonValue& element : *profiles) {
        const Engine::JsonObject* profile = element.TryObject();
        if (!profile) continue;
        const int32_t id = Int(profile, "id");
        // The profile's id is passed on, so each of its saves can name the profile it belongs to.
        list.emplace_back(id, Int(profile, "level"), ShortDate(Text(profile, "created_at")),
                          ParseSaveListData(Array(profile, "saves"), id));
    }
    return list;
}

std::vector<SaveInfo> ProfileController::ParseSaveListData(const Engine::JsonArray* saves, int32_t profileId) {
    std::vector<SaveInfo> list;
    if (!saves) return list;
    for (const Engine::JsonValue& element : *saves) {
        const Engine::JsonObject* save = element.TryObject();
        if (!save) continue;
        std::map<std::string, std::string> summary;
        // The summary arrives as JSON text inside a JSON string and is parsed a second time; a
        // text that does not parse leaves the summary empty but keeps the save.
        if (auto extra = Engine::JsonObject::FromJson(Text(save, "additional_data"))) {
            // Values become plain text: 7 gives "7", the string "abc" stays abc without quotes,
            // null gives the empty text, and nested values stay JSON.
            for (const auto& [key, value] : *extra)
                summary[key] = value.IsNull() ? std::string() : value.IsString() ? value.AsString() : value.ToJson();
        }
        list.emplace_back(Int(save, "id"), profileId, std::move(summary), ShortDate(Text(save, "updated_at")));
    }
    return list;
}

// Logs in with a social account and makes the answered user the current one. The waiting loop ends
// as soon as an init has succeeded or the lock is free, and the login itself does not take the
// lock.
Engine::Task<void> ProfileController::OnLogin(std::string socialKey, std::string socialId, std::string name,
                                              std::string photoUrl) {
    while (!IsInitializing() && locked) co_await Engine::RealSeconds(kPoll);
    const ProfileInfo* before = ProfileDispatcher::GetCurrent();
    // A copy, because parsing the answer replaces the record it comes from.
    const std::string keptName = before ? std::string(StringUtils::Trim(before->name)) : std::string();
    Engine::JsonObject payload{
        {"uid", ProfileDispatcher::DravikUserId()}, {"key", socialKey}, {"sid", socialId}, {"photo", photoUrl}};
    // From here requests with a standing wait. The login's own requests are sent without one, as
    // they would otherwise wait for themselves.
    LoginHold underWay(loggingIn);
    // The payload is copied here, since OnLoginLegacy may have to send the same login again with a
    // converted save.
    auto answer = co_await NetworkController::SendRequest(passportSocial(), payload, RequestType::Init);
    if (!answer) co_return;
    answer = co_await OnLoginLegacy(std::move(answer), std::move(payload));
    // Raised before the answer is parsed, so listeners still find the earlier user in
    // ProfileDispatcher. It is also raised when the conversion of an old save failed, but not when
    // the first request did.
    OnSocialProfileLoaded.Raise(socialKey);
    if (!answer) co_return;
    ParsingProfileData(&*answer);
    // Only now does the user id tell the outcome, so the waiting requests may compare it. Released
    // before parsing, they would go out under the old user.
    underWay.Release();
    ProfileInfo* current = ProfileDispatcher::GetCurrent();
    if (!current) co_return;
    std::string chosen = current->name;
    // "Player" counts as no name. If the earlier name was "Max", it is kept; if that was empty or
    // "Player" too, the social account's name is used. Any other name from the server stays.
    if (StringUtils::Trim(current->name) == "Player")
        chosen = keptName != "Player" && !keptName.empty() ? keptName : name;
    // Both texts are copies in this frame, so the pointers passed next do not lead into the record
    // that is being changed.
    const std::string photo = current->photoUrl();
    ProfileDispatcher::SetCurrentData(&chosen, &photo);
}

// An answer without "zip" passes through unchanged. Otherwise the old archive is opened with its
// own password, packed again with the current one and sent with the same login data; the answer to
// that second request then counts. An empty or unreadable archive ends the login with nullopt.
Engine::Task<std::optional<Engine::JsonObject>> ProfileController::OnLoginLegacy(std::optional<Engine::JsonObject> data,
                                                                                 Engine::JsonObject login) {
    if (!data || !data->Has("zip")) co_return data;
    const std::vector<uint8_t> zip = ArchiveBytes(&*data);
    if (zip.empty()) co_return std::nullopt;
    auto old = OldSave(zip, Text(&*data, "pass"));
    if (!old) co_return std::nullopt;
    login.Set("save", StringUtils::Encode(ZipFile::Save(*old, Password())));
    login.Set("add_data", OldSummary(Text(&*data, "data"), Engine::JsonValue()));
    co_return co_await NetworkController::SendRequest(passportSocial(), std::move(login), RequestType::Init);
}

// Opens an archive with the password made from the text that came with it, not with the local
// player's.
std::optional<SaveDictionary> ProfileController::OldSave(const std::vector<uint8_t>& zip, const std::string& pass) {
    SaveDictionary dictionary;
    if (!ZipFile::Load(&zip, dictionary, PlayerProfile::GetPassword(pass))) {
        Engine::Log::Error("Remote: Error while unzipping");
        return std::nullopt;
    }
    return dictionary;
}

// Looks for friends by their social accounts in one or two rounds. If the first answer lists old
// saves, they are converted here and sent back; the "user" of the last answer then refreshes the
// friend lists.
void ProfileController::SearchLegacyFriends(std::vector<SocialData> friends, std::string key) {
    struct Run {
        static Engine::Task<void> Go(std::vector<SocialData> people, std::string network) {
            Engine::JsonArray list;
            for (const SocialData& person : people)
                list.Add(
                    Engine::JsonObject{{"id", person.socialID}, {"photo", person.photoURL}, {"name", person.name}});
            Engine::JsonObject payload{
                {"uid", ProfileDispatcher::DravikUserId()}, {"key", network}, {"friends", std::move(list)}};
            auto answer =
                co_await NetworkController::SendRequest(passportSocial(), std::move(payload), RequestType::Load);
            if (!answer) co_return;
            if (const Engine::JsonArray* saves = Array(&*answer, "saves"); saves && !saves->Empty()) {
                Engine::JsonArray found;
                for (const Engine::JsonValue& element : *saves) {
                    const Engine::JsonObject* entry = element.TryObject();
                    const std::string sid = Text(entry, "sid");
                    // Matched against the people asked about, whose name and picture go into the
                    // reply. An entry with an unknown or empty id is skipped, as is one whose
                    // archive cannot be opened.
                    const auto person = std::ranges::find(people, sid, &SocialData::socialID);
                    if (sid.empty() || person == people.end()) continue;
                    auto old = OldSave(ArchiveBytes(entry), Text(entry, "pass"));
                    if (!old) continue;
                    found.Add(Engine::JsonObject{
                        {"id", sid},
                        {"photo", person->photoURL.empty() ? std::string("def:0") : person->photoURL},
                        {"name", person->name.empty() ? std::string("Player") : person->name},
                        {"save", StringUtils::Encode(ZipFile::Save(*old, Password()))},
                        {"add_data", OldSummary(Text(entry, "data"), Engine::JsonValue(0))}});
                }
                // Sent even when no save could be converted, with an empty list: the "user" record
                // is read from this second answer.
                Engine::JsonObject second{
                    {"uid", ProfileDispatcher::DravikUserId()}, {"key", network}, {"saves", std::move(found)}};
                answer =
                    co_await NetworkController::SendRequest(passportSocial(), std::move(second), RequestType::Load);
                if (!answer) co_return;
            }
            ParsingProfileData(Object(&*answer, "user"));
        }
    };
    [[maybe_unused]] auto task = Run::Go(std::move(friends), std::move(key));
}

void ProfileController::InviteFriend(std::string id, bool force) {
    [[maybe_unused]] auto task = InviteFriendTask(std::move(id), force);
}

// A failed invitation changes nothing locally; a successful one refreshes the lists from the
// "user" in the answer.
Engine::Task<void> ProfileController::InviteFriendTask(std::string id, bool force) {
    if (!IsInitializing()) co_return;
    Engine::JsonObject payload{{"force", force ? 1 : 0}, {"friend", id}};
    auto answer = co_await NetworkController::SendRequest(friendPassport(), std::move(payload), RequestType::New);
    if (answer) ParsingProfileData(Object(&*answer, "user"));
}

// True as soon as an answer came, even if its "user" names nobody and the lists therefore stay as
// they were.
Engine::Task<bool> ProfileController::DeleteFriend(int32_t friendId) {
    if (!IsInitializing()) co_return false;
    Engine::JsonObject payload{{"friend", friendId}};
    auto answer = co_await NetworkController::SendRequest(friendPassport(), std::move(payload), RequestType::Delete);
    if (!answer) co_return false;
    ParsingProfileData(Object(&*answer, "user"));
    co_return true;
}

// Only the first pair decides: a link whose "invite" stands second is ignored. The invitation is
// sent with force set.
void ProfileController::OnDeepLink(const std::vector<std::pair<std::string, std::string>>& data) {
    if (data.empty()) return;
    // Named apart from the pair: a lambda does not capture a structured binding with every compiler.
    const std::string& key = data.front().first;
    const std::string& value = data.front().second;
    if (key != "invite") return;
    if (!Engine::Guard("DeepLink", [&] { InviteFriend(value, true); })) {
        std::string pairs;
        // Joins the pairs for the log, for example "[invite, 7]&[a, b]".
        for (const auto& [k, v] : data) pairs += (pairs.empty() ? "" : "&") + ("[" + k + ", " + v + "]");
        Engine::Log::Error("[DeepLink] Wrong link data: " + key + " => " + pairs);
    }
}

void ProfileController::OnEmptyResult() {
    // Falls first, so the profile requests give up until a new init has been answered.
    isInitializing = false;
    // An empty answer to the init itself is repeated by the timed retry alone.
    if (initSending) return;
    [[maybe_unused]] auto init = InitTask();
}

// Pauses on the clock, then tries again. With `noted` at 100 the loop runs through 104 and leaves
// at 105; if the clock is set back to 50 meanwhile, it leaves at 55.
Engine::Task<void> ProfileController::RepeatInit() {
    int64_t noted = Clocks::time();
    while (Clocks::time() <= noted + 4) {
        co_await Engine::NextFrame();
        // A clock set back would hold the retry for as long as it went back: the pause counts from there.
        noted = std::min(noted, Clocks::time());
    }
    // Before the init, which reads the device id from the dispatcher again.
    ProfileDispatcher::ResetDevice();
    co_await InitTask();
}

void ProfileController::AfterOnConnectionSuccess() {
    Player* current = Player::Current();
    // The player may have finished loading before the server answered; the check then returned
    // early and is made up for here.
    if (current && current->Loaded() && current == Player::Active()) OnAfterLoadedCheck(current, false);
    if (auto levels = GetData(NetworkConfig::MinSaveLvlKey); levels && !levels->Empty()) {
        const Engine::JsonValue& first = (*levels)[0];
        const std::string text = first.IsString() ? first.AsString() : first.ToJson();
        int32_t level = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        // The whole text must be a number: "12" sets 12, while "12a" or an empty text is logged
        // and leaves the minimum as it was. The value may come as a number or as a string.
        if (error == std::errc() && end == text.data() + text.size())
            NetworkConfig::SetMinSaveLevel(level);
        else
            Engine::Log::Error("[ProfileController] minsavelvl is not a whole number: " + text);
    }
}

void ProfileController::OnAfterLoaded(Player*, bool) {
    Delay::CallIn([] { locked = false; }, 2);
}

// Compares the server's level with the game's after the first load that finds the connection up,
// and saves the game when they differ, say 4 there and 6 here; a save reported by Player::OnSaved
// is what starts an upload.
void ProfileController::OnAfterLoadedCheck(Player*, bool) {
    if (!IsInitializing()) return;
    Player::OnAfterLoaded.RemoveAll(Engine::Key("ProfileController.Check"));
    ProfileInfo* current = ProfileDispatcher::GetCurrent();
    Player* player = Player::Current();
    if (current && player && current->level != player->level())
        Delay::CallIn(
            [] {
                // The player is looked up anew, as the current one may have changed or gone during
                // the delay.
                if (Player* p = Player::Current()) p->Save(false);
            },
            0.01f);
}

// Serves the mode events of both ProfileDispatcher and NetworkController, so the end of offline
// mode and a change of the maintenance state each start an init.
void ProfileController::OnModeChange() {
    if (ProfileDispatcher::OfflineMode()) return;
    [[maybe_unused]] auto init = InitTask();
}

// Ends the wait in NewProfile, called by the load event or by the queued call. It takes off both,
// so the one that did not fire cannot cut short the wait of a later NewProfile.
void ProfileController::LoadAwait(Player*, bool) {
    Player::OnAfterLoaded.RemoveAll(Engine::Key("ProfileController.LoadAwait"));
    fAwait = false;
    Delay::RemoveQueue(Engine::Key("pController"));
}

void ProfileController::ResetStatics() {
    OnConnectionFailed.Clear();
    OnConnectionSuccess.Clear();
    OnSocialProfileLoaded.Clear();
    SaveData.clear();
    // The keys used on the player's events go in one sweep; a key without a handler on one of them
    // is expected here.
    for (const char* key : {"ProfileController", "ProfileController.Check", "ProfileController.LoadAwait"}) {
        Player::OnAfterLoaded.RemoveAll(Engine::Key(key));
        Player::OnLoaded.RemoveAll(Engine::Key(key));
    }
    Player::OnSaved.RemoveAll(kControllerOwner);
    ProfileDispatcher::OnModeChange.RemoveAll(kControllerOwner);
    DeepLinkController::OnDeepLink.RemoveAll(kControllerOwner);
    NetworkController::OnEmptyResult.RemoveAll(kControllerOwner);
    NetworkController::OnModeChange.RemoveAll(kControllerOwner);
    isInitializing = locked = makingNewProfile = fAwait = initSending = loggingIn = false;
    globalData = Engine::JsonObject{};
    lastSave.Clear();
}

}  // namespace Dravik
