/*
 * Fetches the account's game profiles from the server and draws them as entries, each with cards
 * for its saves, and shows the own account's name and picture beside them. ProfilesInit stores the
 * server's answer in cachedProfiles, and Init then queues the filling of the entries, which in
 * turn fill their save cards. Deletions travel the other way: a card or an entry looks up its
 * UIProfiles parent and calls Forget, so that the cache follows the screen. Work that runs later
 * holds an Engine::Ref or a lifetime token and tests it first, because the widget may be gone by
 * then.
 */
#include "network/ui/UIProfiles.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/GUIListDelayed.h"
#include "gui/requests/GUIController.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/avatars/AvatarsController.h"
#include "network/ui/UIInfoItems.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/labels/EditableText.h"

namespace Dravik {

DESCRIBE(SaveUIItem)
DESCRIBE(ProfileUIItem)
DESCRIBE(UIProfiles)
DESCRIBE(UIProfilePanel)

namespace {

/// A question with one red button that acts, as every confirmation of the network windows is.
void AskProfilesQuestion(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                         GUIController::Callback action) {
    // The three keys are looked up here, so callers pass language keys and never finished text.
    auto list = std::make_shared<DialogList>(
        DialogList{GUIController::AddTextLabel(Language::Get(textKey)),
                   GUIController::AddButtonRed(Language::Get(buttonKey), std::move(action), false)});
    GUIController::ShowDialog(Language::Get(titleKey), list);
}

// Accepts null, so that callers can pass the Get() of an optional field untested. The reset comes
// first, because entries are initialized again and their switchers still hold the mode of the
// previous use.
void SetModeOf(ModeSwitcher* switcher, int mode) {
    if (!switcher) return;
    switcher->ResetMode();
    switcher->Mode(mode);
}

}  // namespace

void ShowAvatar(Engine::RawImage* image, const std::string& avatarValue) {
    AvatarsController::Show(image, AvatarsController::GetAvatar(avatarValue));
}

// A save card.

void SaveUIItem::Describe(Engine::Type<SaveUIItem>& type) {
    type.Field("savedata", &SaveUIItem::savedata);
    type.Field("datetime", &SaveUIItem::datetime);
    // Init and Deinit use this button without a test, hence Required; the other widgets of the
    // card are tested before use.
    type.Field("loadButton", &SaveUIItem::loadButton).Required();
    type.Field("deleteButton", &SaveUIItem::deleteButton);
    type.Field("deleteTitleTag", &SaveUIItem::deleteTitleTag);
    type.Field("deleteTextTag", &SaveUIItem::deleteTextTag);
    type.Field("deleteConfirmButtonTag", &SaveUIItem::deleteConfirmButtonTag);
}

// May run again on the same card. The save is copied into info, so the button handlers do not
// depend on the list that the card was filled from.
void SaveUIItem::Init(const SaveInfo& save, ProfileUIItem* profile) {
    GUIItem::Init();
    info = save;
    owner = Engine::Ref<ProfileUIItem>(profile);
    if (datetime) datetime->SetText(save.datetime);
    if (savedata) savedata->Init(save.data);
    // Clearing before adding keeps one handler per button when the card is initialized again;
    // otherwise one click would start several loads.
    loadButton->onClick.RemoveAllListeners();
    loadButton->onClick.Listeners().Add(this, &SaveUIItem::LoadButtonOnClick);
    if (deleteButton) {
        deleteButton->onClick.RemoveAllListeners();
        deleteButton->onClick.Listeners().Add(this, &SaveUIItem::DeleteButtonOnClick);
    }
}

void SaveUIItem::LoadButtonOnClick() {
    // info is empty until Init has run, and without it there are no ids to load.
    if (!info) return;
    ProfileDispatcher::Load(ProfileDispatcher::DravikUserId(), info->profileID, info->id, false);
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
}

void SaveUIItem::DeleteButtonOnClick() {
    // The answer to the question comes later, when the card may already be destroyed, so the
    // callback holds a Ref and tests it instead of using a bare this.
    Engine::Ref<SaveUIItem> self(this);
    AskProfilesQuestion(deleteTitleTag, deleteTextTag, deleteConfirmButtonTag, [self] {
        if (self) [[maybe_unused]]
            auto deleting = self->DeleteSave();
    });
}

Engine::Task<void> SaveUIItem::DeleteSave() {
    if (!info) co_return;
    Engine::Ref<SaveUIItem> self(this);
    // Copied into the coroutine's frame before the wait: after it, the ids must still be the ones
    // that were sent, and no member may be read until self has been tested.
    const SaveInfo save = *info;
    const bool deleted = co_await ProfileController::DeleteSave(save.profileID, save.id);
    // A skipped or failed request leaves the save on the server, and so the card on screen.
    if (!deleted || !self) co_return;
    // Inactive parents are of interest too, since the window may have been closed while the
    // request ran. The cache has to lose the save as well, or the next opening would draw the card
    // from it again.
    if (UIProfiles* panel = self->GetNode().GetComponentInParent<UIProfiles>(true))
        panel->Forget(save.profileID, save.id);
    self->Deinit();
    self->GetNode().SetActive(false);
}

void SaveUIItem::Deinit() {
    GUIItem::Deinit();
    loadButton->onClick.RemoveAllListeners();
    if (deleteButton) deleteButton->onClick.RemoveAllListeners();
}

// A profile entry.

void ProfileUIItem::Describe(Engine::Type<ProfileUIItem>& type) {
    // Init and Deinit use the select button untested, so an entry cannot work without it.
    type.Field("selectButton", &ProfileUIItem::selectButton).Required();
    type.Field("savedata", &ProfileUIItem::savedata);
    type.Field("createdAt", &ProfileUIItem::createdAt);
    type.Field("datetime", &ProfileUIItem::datetime);
    type.Field("saves", &ProfileUIItem::saves);
    type.Field("activeModeSwitcher", &ProfileUIItem::activeModeSwitcher);
    type.Field("selectModeSwitcher", &ProfileUIItem::selectModeSwitcher);
    type.Field("removeProfileButton", &ProfileUIItem::removeProfileButton);
    type.Field("deleteTitleTag", &ProfileUIItem::deleteTitleTag);
    type.Field("deleteTextTag", &ProfileUIItem::deleteTextTag);
    type.Field("deleteConfirmButtonTag", &ProfileUIItem::deleteConfirmButtonTag);
}

// Fills the entry for one profile and can be run again on a used entry: each subscription is
// removed before it is added, so every event still reaches the entry once.
void ProfileUIItem::Init(const GameProfileInfo& profile, bool inDeleteMode) {
    GUIItem::Init();
    // OnSelect is static and shared by all entries. Each initialized entry hears every selection,
    // which is how opening one closes the others.
    OnSelect.RemoveAll(this);
    OnSelect.Add(this, &ProfileUIItem::OnSelectAction);
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    ProfileDispatcher::OnLoadProfile.Add(this, &ProfileUIItem::OnLoadProfile);
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.Listeners().Add(this, &ProfileUIItem::Select);
    if (removeProfileButton) {
        removeProfileButton->onClick.RemoveAllListeners();
        removeProfileButton->onClick.Listeners().Add(this, &ProfileUIItem::AskRemoveProfile);
    }
    deleteMode = inDeleteMode;
    profileId = profile.id;
    if (activeModeSwitcher) activeModeSwitcher->ResetMode();
    // Local stays the state when the profile has no saves, in delete mode too.
    ProfileModes state = ProfileModes::Local;
    if (!profile.saves.empty()) {
        // The first save in the list stands for the whole profile, so the order of the saves
        // decides which summary and date-time are shown.
        if (savedata) savedata->Init(profile.saves.front().data);
        if (datetime) datetime->SetText(profile.saves.front().datetime);
        InitSaves(profile.saves);
        // The active profile is tested first and so keeps its Active look in delete mode. With
        // active id 4 and delete mode on, profile 4 gets Active and profile 5 gets DeleteMode;
        // with delete mode off, profile 5 gets Off.
        state = profile.id == ProfileDispatcher::DravikProfileId() ? ProfileModes::Active
                : deleteMode                                       ? ProfileModes::DeleteMode
                                                                   : ProfileModes::Off;
    } else {
        if (savedata) savedata->Init();
        if (datetime) datetime->SetText("?");
    }
    SetModeOf(activeModeSwitcher.Get(), static_cast<int>(state));
    if (createdAt) createdAt->SetText(profile.datetime);
    // Mode 0 is closed and 1 is open, so a freshly filled entry starts closed.
    SetModeOf(selectModeSwitcher.Get(), 0);
}

void ProfileUIItem::InitSaves(const std::vector<SaveInfo>& list, int32_t id) {
    // An id of 0, the default, means that the caller does not ask for the check.
    if (id != 0 && id != profileId) return;
    if (!saves) return;
    saves->Clear();
    for (const SaveInfo& save : list) {
        // The count serves as the index of the next card, so cards follow the order of the saves.
        // If no card comes back, that save is skipped and the rest go on.
        auto* card = saves->GetItem<SaveUIItem>(saves->Count(), true);
        if (card) card->Init(save, this);
    }
}

// Changes nothing by itself: the event goes to every entry, this one included, and each decides in
// OnSelectAction.
void ProfileUIItem::Select() { OnSelect.Raise(this); }

// Works as a toggle across all entries. With A open and B closed, selecting B closes A, because it
// is open, and opens B. Selecting B again closes it, and then none is open.
void ProfileUIItem::OnSelectAction(ProfileUIItem* selected) {
    if (!selectModeSwitcher) return;
    const bool open = selectModeSwitcher->Mode() == 1;
    SetModeOf(selectModeSwitcher.Get(), !open && selected == this ? 1 : 0);
}

// Opens the entry of the profile that was just loaded, after a short delay.
void ProfileUIItem::OnLoadProfile(ProfileInfo* record) {
    if (!record) return;
    // The id is taken out now, so the delayed call does not need the record, which may have
    // changed or gone by then.
    const int32_t active = record->activeProfileID;
    Engine::Ref<ProfileUIItem> self(this);
    Delay::CallIn(
        [self, active] {
            // During the delay the entry may have been destroyed, deinitialized or filled with
            // another profile; the three tests cover these in turn.
            if (self && self->IsInitialized() && self->profileId == active) self->Select();
        },
        0.1f);
}

void ProfileUIItem::AskRemoveProfile() {
    Engine::Ref<ProfileUIItem> self(this);
    AskProfilesQuestion(deleteTitleTag, deleteTextTag, deleteConfirmButtonTag, [self] {
        if (self) self->RemoveProfile();
    });
}

// Unlike a save card, the entry does not wait for the server's answer: it asks for the deletion
// and disappears at once.
void ProfileUIItem::RemoveProfile() {
    // The device's active profile is never deleted: it stays in the cached list.
    if (profileId != ProfileDispatcher::DravikProfileId())
        if (UIProfiles* panel = GetNode().GetComponentInParent<UIProfiles>(true)) panel->Forget(profileId);
    ProfileDispatcher::DeleteProfile(profileId);
    Deinit();
    GetNode().SetActive(false);
}

void ProfileUIItem::Deinit() {
    GUIItem::Deinit();
    // Both events are static and outlive the entry, so a hidden entry that stayed subscribed would
    // go on reacting to selections and loads.
    OnSelect.RemoveAll(this);
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    SetModeOf(activeModeSwitcher.Get(), 0);
    SetModeOf(selectModeSwitcher.Get(), 0);
    selectButton->onClick.RemoveAllListeners();
    if (removeProfileButton) removeProfileButton->onClick.RemoveAllListeners();
}

// The profile list.

void UIProfiles::Describe(Engine::Type<UIProfiles>& type) {
    // The delayed fill and OnConnectionFailed use the list untested; the buttons and switchers may
    // be left out.
    type.Field("profiles", &UIProfiles::profiles).Required();
    type.Field("newProfileButton", &UIProfiles::newProfileButton);
    type.Field("deleteModeButton", &UIProfiles::deleteModeButton);
    type.Field("deleteModeSwitcher", &UIProfiles::deleteModeSwitcher);
    type.Field("_modeSwitcher", &UIProfiles::_modeSwitcher);
    type.Field("newProfileTitle", &UIProfiles::newProfileTitle);
    type.Field("newProfileText", &UIProfiles::newProfileText);
    type.Field("newProfileOkButton", &UIProfiles::newProfileOkButton);
    type.Field("newProfileCancelButton", &UIProfiles::newProfileCancelButton);
}

// Without a switcher this reads 0, the same value as Loading.
int UIProfiles::mode() const { return _modeSwitcher ? _modeSwitcher->Mode() : 0; }
void UIProfiles::mode(Modes value) {
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(value));
}
// The switcher is the only place where the delete mode is kept. Without one, SetDeleteMode does
// nothing and this stays false.
bool UIProfiles::deleteMode() const { return deleteModeSwitcher && deleteModeSwitcher->Mode() == 1; }
void UIProfiles::SetDeleteMode(int value) {
    if (deleteModeSwitcher) deleteModeSwitcher->Mode(value);
}

void UIProfiles::OnCreate() {
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    mode(Modes::Loading);
    ProfileController::OnConnectionFailed.Add(this, &UIProfiles::OnConnectionFailed);
    ProfileController::OnConnectionSuccess.Add(this, &UIProfiles::OnConnectionSuccess);
    // The list is copied because the delayed call runs after this handler has returned. A null
    // list travels as an empty optional and reaches Init as null, which ignores it.
    ProfileDispatcher::OnSave.Add(this, [this](const std::vector<GameProfileInfo>* list) {
        std::optional<std::vector<GameProfileInfo>> copy;
        if (list) copy = *list;
        Engine::Ref<UIProfiles> self(this);
        Delay::Call([self, copy] {
            if (self) self->Init(copy ? &*copy : nullptr);
        });
    });
    // A deleted profile ends the delete mode before the list is asked for again, so the new
    // entries are drawn in their normal state.
    ProfileDispatcher::OnProfileDelete.Add(this, [this] {
        SetDeleteMode(0);
        OnConnectionSuccess();
    });
    // Only the return from a pause matters: the list may have become outdated meanwhile, so it is
    // requested anew.
    Delay::OnPaused.Add(this, [this](bool paused) {
        if (paused) return;
        mode(Modes::Loading);
        Engine::Ref<UIProfiles> self(this);
        Delay::Call([self] {
            if (self) [[maybe_unused]]
                auto request = self->ProfilesInit(ProfileDispatcher::DravikUserId());
        });
    });
    if (newProfileButton) newProfileButton->onClick.Listeners().Add(this, &UIProfiles::NewProfileButton);
    if (deleteModeButton) deleteModeButton->onClick.Listeners().Add(this, &UIProfiles::DeleteModeTrigger);
    if (deleteModeSwitcher) {
        deleteModeSwitcher->ResetMode();
        deleteModeSwitcher->Mode(0);
    }
    // When IsInitializing() holds, the handler runs at once instead of waiting for the next
    // OnConnectionSuccess event.
    if (ProfileController::IsInitializing()) OnConnectionSuccess();
}

void UIProfiles::OnEnable() {
    // Offline, neither the cache nor a request is used.
    if (ProfileDispatcher::OfflineMode()) return;
    if (!cachedProfiles.empty()) {
        SetDeleteMode(0);
        mode(Modes::Loading);
        Engine::Ref<UIProfiles> self(this);
        Delay::Call([self] {
            // The cache is read when the call runs, so anything that Forget took out in between
            // stays out. Init returns while isLoading is set, so this draws only if no request is
            // under way at that moment.
            if (self) self->Init(&self->cachedProfiles);
        });
    }
    // The cache is the list as it was when last asked for: the copies uploaded and the saves deleted since would
    // be missing or come back. The server's answer replaces it; without a connection the cache shows.
    [[maybe_unused]] auto request = ProfilesInit(ProfileDispatcher::DravikUserId());
}

// The events of the controllers are static and keep handlers bound to this panel, so each has to
// be dropped here. OnLoadProfile is among them although OnCreate does not add it:
// OnConnectionSuccess does.
void UIProfiles::OnDestroy() {
    ProfileController::OnConnectionFailed.RemoveAll(this);
    ProfileController::OnConnectionSuccess.RemoveAll(this);
    ProfileDispatcher::OnSave.RemoveAll(this);
    ProfileDispatcher::OnProfileDelete.RemoveAll(this);
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    Delay::OnPaused.RemoveAll(this);
    if (newProfileButton) newProfileButton->onClick.RemoveAllListeners();
    if (deleteModeButton) deleteModeButton->onClick.RemoveAllListeners();
}

// Also called directly by OnCreate, by the delete-mode button and after a profile deletion, as the
// way to ask for a fresh list. The subscription is therefore removed before it is added, or it
// would pile up with each call.
void UIProfiles::OnConnectionSuccess() {
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    ProfileDispatcher::OnLoadProfile.Add(this, &UIProfiles::OnLoadProfile);
    // Without a current profile, or with user id 0, there is nobody to ask for, and the next
    // OnLoadProfile event makes the request instead.
    if (ProfileInfo* current = ProfileDispatcher::GetCurrent(); current && current->id() != 0) [[maybe_unused]]
        auto request = ProfilesInit(current->id());
}

// Empties only what is on screen. cachedProfiles stays, so a later OnEnable can still draw from
// it.
void UIProfiles::OnConnectionFailed() {
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    profiles->Clear();
}

void UIProfiles::OnLoadProfile(ProfileInfo* record) {
    if (record) [[maybe_unused]]
        auto request = ProfilesInit(record->id());
}

Engine::Task<void> UIProfiles::ProfilesInit(int32_t userId) {
    // Serves the device owner's id alone, and one request at a time: a call during a running
    // request is dropped, not queued.
    if (userId != ProfileDispatcher::DravikUserId() || isLoading) co_return;
    isLoading = true;
    mode(Modes::Loading);
    // The panel may be destroyed during the wait. lifetime dies with it, so the expired token is
    // tested through this local before any member is touched.
    std::weak_ptr<int> alive = lifetime;
    std::optional<std::vector<GameProfileInfo>> list = co_await ProfileController::GetListProfiles(userId);
    if (alive.expired()) co_return;
    // Has to be cleared before Init is called, which returns at once while it is set.
    isLoading = false;
    // A request without a list leaves cachedProfiles as it was.
    if (!list) co_return;
    cachedProfiles = std::move(*list);
    Init(&cachedProfiles);
}

// Queues the filling of the entries and returns before any of them is drawn. A null list, a
// running request, an inactive node or the tech mode makes it do nothing.
void UIProfiles::Init(const std::vector<GameProfileInfo>* list) {
    if (!list || isLoading || !GetNode().ActiveInHierarchy() || NetworkController::TechMode()) return;
    // The queued work runs later, when the caller's list may be gone or shortened by Forget. One
    // shared copy serves both the outer call and the callback per entry, so the size and the
    // indices agree.
    auto packs = std::make_shared<std::vector<GameProfileInfo>>(*list);
    // Read once here, so that all entries of one filling get the same mode.
    const bool inDeleteMode = deleteMode();
    Engine::Ref<UIProfiles> self(this);
    Delay::CallInQueueLate(
        [self, packs, inDeleteMode] {
            if (!self) return;
            self->mode(Modes::Ready);
            self->profiles->InitPack(packs->size(), [packs, inDeleteMode](GUIItem& entry, size_t i) {
                if (auto* item = dynamic_cast<ProfileUIItem*>(&entry)) item->Init((*packs)[i], inDeleteMode);
            });
        },
        Delay::EntryOwner(this), static_cast<int64_t>(Clocks::time() + 1));
}

// Forget(7) drops profile 7, while Forget(7, 3) drops save 3 of profile 7 and leaves a save 3 of
// another profile alone. A save id of 0 still counts as given, since only an empty optional means
// the whole profile. A profile that loses its last save stays in the list and is then drawn as
// Local.
void UIProfiles::Forget(int32_t profileId, std::optional<int32_t> saveId) {
    if (!saveId) {
        std::erase_if(cachedProfiles, [&](const GameProfileInfo& profile) { return profile.id == profileId; });
        return;
    }
    for (GameProfileInfo& profile : cachedProfiles)
        if (profile.id == profileId)
            std::erase_if(profile.saves, [&](const SaveInfo& save) { return save.id == *saveId; });
}

// Entries take their mode only in Init, so flipping the switcher is not enough: the list is
// requested again to draw them in the new mode.
void UIProfiles::DeleteModeTrigger() {
    SetDeleteMode(deleteMode() ? 0 : 1);
    OnConnectionSuccess();
}

void UIProfiles::NewProfileButton() {
    // The confirming callback captures nothing, so it does not matter that closing all windows may
    // take this panel away before the new profile is made.
    auto list = std::make_shared<DialogList>(
        DialogList{GUIController::AddTextLabel(Language::Get(newProfileText)),
                   GUIController::AddButtonDefault(
                       Language::Get(newProfileOkButton),
                       [] {
                           if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(true);
                           [[maybe_unused]] auto made = ProfileDispatcher::NewProfile();
                       },
                       false),
                   GUIController::AddButtonRed(Language::Get(newProfileCancelButton), {}, false)});
    GUIController::ShowDialog(Language::Get(newProfileTitle), list);
}

// The own profile's panel.

void UIProfilePanel::Describe(Engine::Type<UIProfilePanel>& type) {
    type.Field("avatar", &UIProfilePanel::avatar);
    type.Field("nickname", &UIProfilePanel::nickname);
}

void UIProfilePanel::OnCreate() {
    if (avatar) {
        // Has to be remembered before the first OnLoadProfile below, which may replace the
        // picture.
        defaultTexture = avatar->GetTexture();
        defaultUv = avatar->UvRect();
    }
    if (nickname) nickname->OnChangeText.Add(this, &UIProfilePanel::OnNameChanged);
    // Shows a profile that was loaded before the panel existed; null is ignored. Later loads come
    // through the event.
    OnLoadProfile(ProfileDispatcher::GetCurrent());
    ProfileDispatcher::OnLoadProfile.Add(this, &UIProfilePanel::OnLoadProfile);
    ProfileDispatcher::OnProfileChange.Add(this, &UIProfilePanel::OnProfileChange);
    // The avatar index may be completed after the profile was shown, so the picture is looked up
    // again.
    AvatarsController::OnIndexComplete.Add(this, [this] { ShowProfile(); });
}

void UIProfilePanel::OnDestroy() {
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    ProfileDispatcher::OnProfileChange.RemoveAll(this);
    AvatarsController::OnIndexComplete.RemoveAll(this);
}

void UIProfilePanel::OnLoadProfile(ProfileInfo* record) {
    if (!record || !record->IsCurrent()) return;
    // The id is kept rather than the record: ShowProfile looks the record up afresh each time, and
    // OnProfileChange uses the id to ignore other accounts.
    profileUserId = record->id();
    ShowProfile();
}

void UIProfilePanel::OnProfileChange(ProfileInfo* record) {
    if (record && record->id() == profileUserId) ShowProfile();
}

void UIProfilePanel::ShowProfile() {
    // The id starts at -1, meaning that no profile has come yet; 0 is already looked up.
    ProfileInfo* record = profileUserId >= 0 ? ProfileDispatcher::Get(profileUserId) : nullptr;
    if (!record) return;
    if (nickname) nickname->Text(record->name);
    ShowAvatar(avatar.Get(), record->photoUrl());
    // If the image has no texture after ShowAvatar, the first picture returns with its own texture
    // rectangle, and the node is switched on again because ShowAvatar may have hidden it.
    if (Engine::RawImage* image = avatar.Get(); image && defaultTexture && !image->GetTexture()) {
        image->SetTexture(defaultTexture);
        image->SetUvRect(defaultUv);
        image->GetNode().SetActive(true);
    }
}

void UIProfilePanel::OnNameChanged(const std::string& text) { ProfileDispatcher::SetCurrentData(&text, nullptr); }

}  // namespace Dravik
