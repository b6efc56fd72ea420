/*
 * Holds the known users' records in an index and steers loading and uploading saves, leaving the
 * server requests to ProfileController. A load runs as callbacks of one waiting dialog:
 * ReceiveStep fetches into shared statics, ApplyStep hands the result to the own player or to a
 * visited one, and CancelStep marks the load as dropped. Uploads pass through Save, which spaces
 * them by the last save and upload times. The device id, offline flag and active profile id are
 * also written to the preferences, which have to be set before Init for a stored device id to be
 * found.
 */
#include "network/ProfileDispatcher.h"

#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/config/NetworkConfig.h"
#include "core/queue/Delay.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/Language.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "network/ProfileController.h"
#include "platform/Preferences.h"
#include "platform/services/Device.h"
#include "player/Player.h"
#include "player/scenes/PlayerSceneManager.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {
const Engine::Key kDispatcherOwner("ProfileDispatcher");

// The values are flushed with every write, so a change does not wait for some later save of the
// preferences.
void Store(const std::function<void(Engine::Preferences&)>& write) {
    // The store is the game's; without one (a test without preferences) the values live for the run only.
    if (Engine::Preferences* store = ProfileDispatcher::Preferences()) {
        write(*store);
        Engine::Guard("ProfileDispatcher preferences", [store] { store->Flush(); });
    }
}
/// Tells the player that the game asked of the server did not arrive whole, and that what is shown stays.
void TellLoadingFailed() {
    Engine::Log::Error("[ProfileDispatcher] Loading error.");
    auto list =
        std::make_shared<DialogList>(DialogList{GUIController::AddTextLabel(Language::Get("server_load_failed_text")),
                                                GUIController::AddButtonDefault(Language::Get("ok"), {}, false)});
    GUIController::ShowDialog(Language::Get("server_load_failed_title"), list);
}

}  // namespace

// Handlers under the owner key are removed before they are added, so a second call does not make
// them run twice.
void ProfileDispatcher::Init() {
    Player::OnAfterLoaded.RemoveAll(kDispatcherOwner);
    Player::OnAfterLoaded.Add(kDispatcherOwner,
                              [](Player* player, bool first) { RegisterProfileOnLoad(player, first); });
    OnGameLoadAuto.RemoveAll(kDispatcherOwner);
    OnGameLoadManual.RemoveAll(kDispatcherOwner);
    OnGameLoadAuto.Add(kDispatcherOwner, [] { Statistics::SetEvent("GAME_LOAD_AUTO"); });
    OnGameLoadManual.Add(kDispatcherOwner, [] { Statistics::SetEvent("GAME_LOAD_MANUAL"); });
    _dravikDeviceId = preferences ? preferences->GetString(kDeviceIdKey) : std::string();
    if (StringUtils::IsBlank(_dravikDeviceId)) ResetDevice();
}

void ProfileDispatcher::ResetDevice() {
    // The clock's ticks are part of the text, so a later reset on the same device gives a
    // different id.
    const std::string text =
        std::to_string(Clocks::DateTimeNow().Ticks()) + Engine::Device::Current().DeviceId() + "Desktop";
    _dravikDeviceId = StringUtils::Md5Sum(text, NetworkConfig::DeviceSalt());
    Store([](Engine::Preferences& store) { store.Set(kDeviceIdKey, _dravikDeviceId); });
}

bool ProfileDispatcher::OfflineMode() {
    // The store is asked while the flag is unknown (-1) or off (0); a missing key leaves the flag
    // as it is, and -1 counts as online.
    if (_offlineMode < 1 && preferences && preferences->Get(kOfflineModeKey))
        _offlineMode = static_cast<int8_t>(preferences->GetInt(kOfflineModeKey) > 0 ? 1 : 0);
    return _offlineMode > 0;
}

void ProfileDispatcher::OfflineMode(bool value) {
    // An unknown flag never returns here, so the first explicit choice is written even when it is
    // false.
    if (_offlineMode >= 0 && (_offlineMode > 0) == value) return;
    _offlineMode = value ? 1 : 0;
    Store([value](Engine::Preferences& store) { store.SetInt(kOfflineModeKey, value ? 1 : 0); });
    if (value)
        ProfileController::RemoveUser(dravikUserId);
    else
        lastSaveTime = 0;
    OnModeChange.Raise();
}

int32_t ProfileDispatcher::DravikProfileId() {
    // Ids below 1 count as not yet known, so the stored one is read on first use and kept from
    // then on.
    if (_dravikProfileId < 1 && preferences && preferences->Get(kProfileIdKey))
        _dravikProfileId = static_cast<int32_t>(preferences->GetInt(kProfileIdKey));
    return _dravikProfileId;
}

void ProfileDispatcher::DravikProfileId(int32_t id) {
    _dravikProfileId = id;
    Store([id](Engine::Preferences& store) { store.SetInt(kProfileIdKey, id); });
}

ProfileInfo* ProfileDispatcher::Get(int32_t id) {
    if (auto found = index.find(id); found != index.end()) return found->second.get();
    // Id 0 stands for the local user without a server record, which is made on demand; another
    // unknown id gives null, so callers have to check.
    if (id != 0) return nullptr;
    return AddData(std::make_shared<ProfileInfo>(0, "Player", "def:0", 0, std::to_string(Clocks::time()), "EN", 0));
}

ProfileInfo* ProfileDispatcher::AddData(std::shared_ptr<ProfileInfo> record) {
    auto [place, added] = index.try_emplace(record->id(), record);
    OnLoadProfile.Raise(record.get());
    return place->second.get();
}

void ProfileDispatcher::AddDataAsCurrent(std::shared_ptr<ProfileInfo> record) {
    // The new record takes over the player object of the old one, otherwise the current user would
    // lose the link to the running player.
    if (ProfileInfo* current = GetCurrent(); current && current->instance) record->instance = current->instance;
    // The old entry goes first, while dravikUserId still names it: AddData does not replace an
    // entry, so a fresh record with the same id would be left out of the index.
    index.erase(dravikUserId);
    dravikUserId = record->id();
    if (Player* player = Player::Current()) player->ProfileId = record->id();
    DravikProfileId(record->activeProfileID);
    AddData(record);
    OnAddDataAsCurrent.Raise(record.get());
}

// A null argument leaves that field unchanged. Listeners are told without waiting for the server's
// answer to the update.
void ProfileDispatcher::SetCurrentData(const std::string* name, const std::string* photo) {
    ProfileInfo* current = index.contains(dravikUserId) ? index[dravikUserId].get() : nullptr;
    if (!current) return;
    if (name) current->name = *name;
    if (photo) current->_photoUrl(*photo);
    [[maybe_unused]] auto update = ProfileController::UpdateData();
    OnProfileChange.Raise(current);
}

void ProfileDispatcher::RegisterProfileOnLoad(Player* player, bool) {
    if (!player) return;
    int32_t id = player->ProfileId;
    if (id == 0) {
        id = dravikUserId;
        for (const auto& [key, record] : index)
            if (record->instance.Get() == player) id = key;
        player->ProfileId = dravikUserId;
    }
    if (ProfileInfo* record = Get(id); record && record->instance) record->instance = Engine::Ref<Player>(player);
}

void ProfileDispatcher::Load(int32_t userId, int32_t profileId, int32_t saveId, bool hotLoad) {
    // The ids are kept in statics because the three steps run later as callbacks without
    // arguments. The event at the end therefore marks a load that was asked for, not one that has
    // finished.
    _userId = userId;
    _profileId = profileId;
    _saveId = saveId;
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    [[maybe_unused]] auto shown =
        GUIController::ShowAwaitUI([] { return ReceiveStep(); }, [] { ApplyStep(); }, [] { CancelStep(); });
    if (hotLoad)
        OnGameLoadAuto.Raise();
    else
        OnGameLoadManual.Raise();
}

Engine::Task<void> ProfileDispatcher::ReceiveStep() {
    // Each load has its own stamp, so a load started right after a cancelled one is not dropped with it.
    const int64_t stamp = ++taskCounter;
    // CancelStep reads this to know which load to drop.
    currentTask = stamp;
    // Emptied before anything can return early, so that ApplyStep finds no leftover of an earlier
    // load and reports a failure instead.
    profileData = std::make_unique<SaveDictionary>();
    if (std::ranges::find(droppedTasks, stamp) != droppedTasks.end()) co_return;
    auto found = index.find(_userId);
    // The shared pointer keeps the record alive during the wait, even if the index drops it
    // meanwhile.
    profileInfo = found == index.end() ? nullptr : found->second;
    if (!profileInfo) {
        Engine::Log::Warning("[ProfileDispatcher] No save is loaded for a profile that does not exist");
        co_return;
    }
    // The running game is saved before another one can replace it; a zero lastSaveTime lifts both
    // the timeout and the spacing for an upload that follows from it.
    if (Player* player = Player::Current(); player && player->Loaded()) {
        lastSaveTime = 0;
        player->Save(false);
    }
    std::optional<SaveDictionary> received = co_await ProfileController::Load(_userId, _profileId, _saveId);
    profileData = std::make_unique<SaveDictionary>(received ? std::move(*received) : SaveDictionary());
    if (auto dropped = std::ranges::find(droppedTasks, stamp); dropped != droppedTasks.end()) {
        droppedTasks.erase(dropped);
        profileData = std::make_unique<SaveDictionary>();
    }
}

void ProfileDispatcher::ApplyStep() {
    // A handler left by an earlier load that never finished would otherwise write that load's ids
    // after this one.
    Player::OnAfterLoaded.RemoveAll(Engine::Key("ProfileDispatcher.Sync"));
    if (!profileData || profileData->Empty() || !profileInfo) {
        TellLoadingFailed();
        return;
    }
    Player* current = Player::Current();
    if (profileInfo->IsCurrent()) {
        if (!current) {
            TellLoadingFailed();
            return;
        }
        // The ids are only noted here and become the active ones in SyncActiveProfileData, once
        // the player has really loaded. Profile 0 means the active one: with _profileId 0 and
        // activeProfileID 3, 3 is noted.
        tempUserId = _userId;
        tempProfileId = _profileId != 0 ? _profileId : profileInfo->activeProfileID;
        // Added before the load starts so that its end is not missed. The separate key lets it be
        // removed without touching the lasting handler from Init.
        Player::OnAfterLoaded.Add(Engine::Key("ProfileDispatcher.Sync"),
                                  [](Player* player, bool first) { SyncActiveProfileData(player, first); });
        // The view returns from a visited player to the own one; Save refuses to upload while
        // another player is active.
        Player::Active(current);
        if (PlayerSceneManager::Instance())
            PlayerSceneManager::Load(*profileData);
        else
            current->Load(*profileData);
        return;
    }
    // Another user's save goes into a player of its own, made on the first visit and reused
    // afterwards, so the own game is not overwritten.
    if (!profileInfo->instance) {
        Player* visit = Player::Create();
        if (!visit) return;
        // Set before loading, because RegisterProfileOnLoad gives a player with id 0 the current
        // user's id.
        visit->ProfileId = _userId;
        profileInfo->instance = Engine::Ref<Player>(visit);
    }
    profileInfo->instance->Load(*profileData);
    OnLoadProfile.Raise(profileInfo.get());
}

void ProfileDispatcher::CancelStep() {
    Engine::Log::Info("[ProfileDispatcher] Load canceled");
    // The request is not stopped here; its stamp is noted, and ReceiveStep discards the answer
    // when it arrives.
    droppedTasks.push_back(currentTask);
    profileInfo = nullptr;
    profileData = std::make_unique<SaveDictionary>();
    _userId = _profileId = _saveId = 0;
}

void ProfileDispatcher::SyncActiveProfileData(Player*, bool) {
    // The handler removes itself, so later loads do not apply these ids again.
    Player::OnAfterLoaded.RemoveAll(Engine::Key("ProfileDispatcher.Sync"));
    ProfileInfo* record = Get(tempUserId);
    if (!record) return;
    record->activeProfileID = tempProfileId;
    DravikProfileId(tempProfileId);
    OnLoadProfile.Raise(record);
}

Engine::Task<void> ProfileDispatcher::Save() {
    Player* current = Player::Current();
    // Nothing is uploaded while a visited player is the active one.
    if (!current || Player::Active() != current) co_return;
    ProfileInfo* record = GetCurrent();
    // With a timeout of 60 and the last save 20 ago, a player still on the recorded level 7 stops
    // here, while one who reached level 8 goes on. A zero lastSaveTime makes the difference as
    // large as the clock itself.
    if (Clocks::time() - lastSaveTime < NetworkConfig::SaveTimeout() && record && record->level == current->level())
        co_return;
    // While the level differs from the server's every save may go up: still one upload at a time, and none within
    // kUploadSpacing of the last unless one is asked for at once (lastSaveTime 0). A save held back so goes up
    // once, as the newest save, when the upload ends or the spacing has passed.
    const int64_t since = Clocks::time() - lastUploadTime;
    // A negative difference, after the clock was set back, does not hold the save.
    if (uploading || (lastSaveTime != 0 && since >= 0 && since < kUploadSpacing)) {
        // Just the first held save starts a timer, for the rest of the spacing: 18 if the spacing
        // were 30 and the last upload 12 ago. During an upload none is started, as the end of the
        // upload does that.
        if (!uploadHeld && !uploading) Delay::CallIn([] { UploadHeld(); }, static_cast<float>(kUploadSpacing - since));
        uploadHeld = true;
        co_return;
    }
    uploading = true;
    std::optional<std::vector<GameProfileInfo>> list;
    try {
        list = co_await ProfileController::Save();
    } catch (...) {
        // Without this reset a failed request would leave every later save held back.
        uploading = false;
        if (uploadHeld) Delay::CallIn([] { UploadHeld(); }, static_cast<float>(kUploadSpacing));
        throw;
    }
    uploading = false;
    lastUploadTime = Clocks::time();
    // Listeners get null when no list came back. The pointer leads to a local, so a listener that
    // needs the list later must copy it.
    OnSave.Raise(list ? &*list : nullptr);
    lastSaveTime = Clocks::time();
    if (uploadHeld) Delay::CallIn([] { UploadHeld(); }, static_cast<float>(kUploadSpacing));
}

void ProfileDispatcher::UploadHeld() {
    if (!uploadHeld || uploading) return;
    // Cleared before Save, which may hold the save again and must then be able to start a new
    // timer.
    uploadHeld = false;
    [[maybe_unused]] auto upload = Save();
}

Engine::Task<void> ProfileDispatcher::NewProfile() {
    std::optional<std::vector<GameProfileInfo>> list = co_await ProfileController::NewProfile(dravikUserId);
    OnSave.Raise(list ? &*list : nullptr);
}

void ProfileDispatcher::DeleteProfile(int32_t profileId) {
    // The active profile cannot be deleted; the request is silently ignored.
    if (profileId == DravikProfileId()) return;
    ProfileController::DeleteProfile(dravikUserId, profileId);
    OnProfileDelete.Raise();
}

Engine::Task<bool> ProfileDispatcher::DeleteFriend(int32_t friendId) {
    co_return co_await ProfileController::DeleteFriend(friendId);
}

void ProfileDispatcher::ResetStatics() {
    for (auto* event : {&OnModeChange, &OnGameLoadAuto, &OnGameLoadManual, &OnProfileDelete}) event->Clear();
    for (auto* event : {&OnLoadProfile, &OnProfileChange, &OnAddDataAsCurrent}) event->Clear();
    OnSave.Clear();
    Player::OnAfterLoaded.RemoveAll(kDispatcherOwner);
    Player::OnAfterLoaded.RemoveAll(Engine::Key("ProfileDispatcher.Sync"));
    Friends.clear();
    Requests.clear();
    Invoked.clear();
    Removed.clear();
    lastSaveTime = 0;
    lastUploadTime = 0;
    uploading = uploadHeld = false;
    // Back to unknown, so the next query reads the stored flag again.
    _offlineMode = -1;
    dravikUserId = 0;
    _dravikDeviceId.clear();
    index.clear();
    tempUserId = tempProfileId = 0;
    _dravikProfileId = 0;
    profileData = std::make_unique<SaveDictionary>();
    profileInfo = nullptr;
    _userId = _profileId = _saveId = 0;
    currentTask = taskCounter = 0;
    droppedTasks.clear();
}

}  // namespace Dravik
