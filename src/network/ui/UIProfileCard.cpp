/*
 * Runs the profile window and the widgets placed in it: friends, social logins and the offline
 * switch. The window's mode is derived from ProfileDispatcher::OfflineMode() and
 * NetworkController::TechMode(), and their change events keep it current. The friends list is
 * rebuilt from ProfileDispatcher::Friends whenever a profile record is reported, and the social
 * buttons follow static login events shared by all adapters. Widgets subscribe to these static
 * events with themselves as owner and must unsubscribe on destruction, since the events outlive
 * them.
 */
#include "network/ui/UIProfileCard.h"

#include "base/Describe.h"
#include "core/config/NetworkConfig.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "network/DeepLinkController.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/social/SocialManager.h"
#include "network/ui/UIInfoItems.h"
#include "network/ui/UIProfiles.h"
#include "platform/services/ShareSheet.h"
#include "player/Player.h"
#include "services/sharing/NativeShare.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIProfileCard)
DESCRIBE(UIFriends)
DESCRIBE(UIFriendPanel)
DESCRIBE(FriendUIItem)
DESCRIBE(UISocialPanel)
DESCRIBE(UIItemSocialButton)
DESCRIBE(UIOfflineButton)

namespace {

// DialogList is taken by value, so callers can pass a braced list, which is then moved into the
// shared list the dialog receives.
void ShowCardDialog(const std::string& title, DialogList records) {
    GUIController::ShowDialog(title, std::make_shared<DialogList>(std::move(records)));
}

}  // namespace

// The profile window.

void UIProfileCard::Describe(Engine::Type<UIProfileCard>& type) {
    type.Field("modeSwitcher", &UIProfileCard::modeSwitcher);
    type.Field("closeButton", &UIProfileCard::closeButton);
    type.Field("not_init_title", &UIProfileCard::not_init_title);
    type.Field("not_init_text", &UIProfileCard::not_init_text);
    type.Field("no_server_title", &UIProfileCard::no_server_title);
    type.Field("no_server_text", &UIProfileCard::no_server_text);
}

int UIProfileCard::Mode() const { return modeSwitcher ? modeSwitcher->Mode() : 0; }

// Without a switcher nothing is stored, and Mode() keeps returning 0, the value of Normal.
void UIProfileCard::SetMode(Modes value) {
    if (modeSwitcher) modeSwitcher->Mode(static_cast<int>(value));
}

void UIProfileCard::Initialize() {
    WindowBase::Initialize();
    // The record only serves to pick the Close overload below, which ignores its value.
    ProfileDispatcher::OnLoadProfile.Add(this, [this](ProfileInfo* record) { Close(record); });
    ProfileDispatcher::OnModeChange.Add(this, &UIProfileCard::OnModeChange);
    NetworkController::OnModeChange.Add(this, &UIProfileCard::OnModeChange);
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { WindowBase::Close(); });
    // The switches may already be on (offline mode is stored across starts): the window shows them from the start.
    OnModeChange();
}

// Offline mode is tested first and wins: with both switches on the window shows Offline, not
// TechWorks.
void UIProfileCard::OnModeChange() {
    if (ProfileDispatcher::OfflineMode())
        SetMode(Modes::Offline);
    else if (NetworkController::TechMode())
        SetMode(Modes::TechWorks);
    else
        SetMode(Modes::Normal);
}

// Records are also reported while the window is shut, hence the check before closing.
void UIProfileCard::Close(ProfileInfo*) {
    if (IsOpened()) WindowBase::Close();
}

// Returning false keeps the window shut. The checks are skipped when IsInitializing() or offline
// mode is true; otherwise only maintenance lets the window open, and in the remaining case a
// dialog is shown instead.
bool UIProfileCard::TryOpen() {
    if (!ProfileController::IsInitializing() && !ProfileDispatcher::OfflineMode()) {
        if (!NetworkController::TechMode()) {
            // The special wording needs a build without a server and a filled no_server_text. If
            // only no_server_title is empty, the dialog combines the usual title with the
            // no-server text.
            const bool noServer = !NetworkConfig::HasServer() && !no_server_text.empty();
            ShowCardDialog(Language::Get(noServer && !no_server_title.empty() ? no_server_title : not_init_title),
                           {GUIController::AddTextLabel(Language::Get(noServer ? no_server_text : not_init_text))});
            return false;
        }
        SetMode(Modes::TechWorks);
    }
    ProfileInfo* current = ProfileDispatcher::GetCurrent();
    Player* player = Player::Current();
    // With a record at level 4 and a player at level 5 the game is saved before the window opens;
    // equal levels cause no save.
    if (current && player && current->level != player->level()) player->Save(false);
    return WindowBase::TryOpen();
}

// Undoes the subscriptions of Initialize before the base class is torn down.
void UIProfileCard::OnDestroy() {
    ProfileDispatcher::OnLoadProfile.RemoveAll(this);
    ProfileDispatcher::OnModeChange.RemoveAll(this);
    NetworkController::OnModeChange.RemoveAll(this);
    if (closeButton) closeButton->onClick.RemoveAllListeners();
    WindowBase::OnDestroy();
}

void UIFriends::Describe(Engine::Type<UIFriends>&) {}

// The base call comes first, so the window's own handlers are in place before a friends request
// can open it.
void UIFriends::Initialize() {
    UIProfileCard::Initialize();
    GUIController::CallFriends.Add(this, [this] { _OpenUI(); });
}

void UIFriends::OnDestroy() {
    GUIController::CallFriends.RemoveAll(this);
    UIProfileCard::OnDestroy();
}

// The friends panel.

void UIFriendPanel::Describe(Engine::Type<UIFriendPanel>& type) {
    type.Field("socialTitle", &UIFriendPanel::socialTitle);
    type.Field("socialDesc", &UIFriendPanel::socialDesc);
    type.Field("socialIcon", &UIFriendPanel::socialIcon);
    type.Field("inviteFriends", &UIFriendPanel::inviteFriends);
    type.Field("friendsList", &UIFriendPanel::friendsList).Required();
    type.Field("deeplinkStatTag", &UIFriendPanel::deeplinkStatTag);
    type.Field("emptyNotice", &UIFriendPanel::emptyNotice);
}

void UIFriendPanel::OnCreate() {
    if (inviteFriends) {
        // Without deep links no invitation can be built, so the button is hidden instead of being
        // left without an action.
        if (DeepLinkController::IsAvailable()) {
            inviteFriends->onClick.RemoveAllListeners();
            inviteFriends->onClick.Listeners().Add(this, &UIFriendPanel::InviteFriends);
        } else {
            inviteFriends->GetNode().SetActive(false);
        }
    }
    // On the next frame: the list empties itself when it is created, which may come after this panel.
    Engine::Ref<UIFriendPanel> panel(this);
    // The callback holds a Ref and tests it, because the panel may be destroyed before the next
    // frame.
    Delay::Call([panel] {
        if (panel && !ProfileDispatcher::Friends.empty()) panel->InitFriends();
    });
    // Set at once, without waiting for the delayed fill, so the notice already matches the friend
    // count in the first frame.
    if (emptyNotice) emptyNotice->SetActive(ProfileDispatcher::Friends.empty());
    // The rebuild is put off in the same way as the first fill, and runs even when no friends
    // remain, so that removed ones disappear.
    ProfileDispatcher::OnLoadProfile.Add(this, [this](ProfileInfo*) {
        Engine::Ref<UIFriendPanel> self(this);
        Delay::Call([self] {
            if (self) self->InitFriends();
        });
    });
}

void UIFriendPanel::OnDestroy() { ProfileDispatcher::OnLoadProfile.RemoveAll(this); }

void UIFriendPanel::InitFriends() {
    friendsList->Clear();
    for (int32_t id : ProfileDispatcher::Friends) {
        // The current count is the index just past the last entry, so friends are added in the
        // order of Friends.
        auto* entry = friendsList->GetItem<FriendUIItem>(friendsList->Count(), true);
        if (entry) entry->Init(id, false);
    }
    if (emptyNotice) emptyNotice->SetActive(ProfileDispatcher::Friends.empty());
}

// The link carries the inviting player's id together with the localized title and description. It
// goes to the clipboard as well as to the share sheet, so it can still be pasted if sharing is
// cancelled.
void UIFriendPanel::InviteFriends() {
    const DeepLinkController::LinkData data{
        {DeepLinkTag::InviteFriend, std::to_string(ProfileDispatcher::DravikUserId())},
        {DeepLinkKey::SocialTitle, Language::Get(socialTitle)},
        {DeepLinkKey::SocialDescription, Language::Get(socialDesc)},
        {DeepLinkKey::SocialIconUrl, socialIcon}};
    const std::string link = DeepLinkController::MakeDeeplink(data);
    Engine::SetClipboardText(link);
    NativeShareController::Share(link, deeplinkStatTag, false);
}

// A friend entry.

void FriendUIItem::Describe(Engine::Type<FriendUIItem>& type) {
    type.Field("avatar", &FriendUIItem::avatar);
    type.Field("level", &FriendUIItem::level);
    type.Field("levelBadge", &FriendUIItem::levelBadge);
    type.Field("nickname", &FriendUIItem::nickname);
    type.Field("loadSave", &FriendUIItem::loadSave).Required();
    type.Field("deleteFriend", &FriendUIItem::deleteFriend);
    type.Field("deleteTitleTag", &FriendUIItem::deleteTitleTag);
    type.Field("deleteTextTag", &FriendUIItem::deleteTextTag);
    type.Field("deleteConfirmButtonTag", &FriendUIItem::deleteConfirmButtonTag);
    type.Field("deleteModeSwitcher", &FriendUIItem::deleteModeSwitcher);
    type.Field("info", &FriendUIItem::info);
}

// The record may be null for an id the registry does not know: the name, level and avatar address
// are then blank, but the id is kept and the load and delete buttons still work with it.
void FriendUIItem::Init(int32_t friendId, bool deleteMode) {
    GUIItem::Init();
    ProfileInfo* record = ProfileDispatcher::Get(friendId);
    id = friendId;
    // The server learns a level from the save copies, which start at the minimum save level: a friend below it
    // comes with level 0, which is no level at all, and shows none.
    const bool levelKnown = record && record->level > 0;
    if (level) level->SetText(levelKnown ? std::to_string(record->level) : std::string());
    // The badge falls back to the level text's own node; when both are absent there is nothing to
    // switch.
    if (Engine::Node* badge = levelBadge ? levelBadge.Get() : level ? &level->GetNode() : nullptr)
        badge->SetActive(levelKnown);
    if (nickname) nickname->SetText(record ? record->name : std::string());
    ShowAvatar(avatar.Get(), record ? record->photoUrl() : std::string());
    // Old listeners go first, so an entry initialised again for another friend reacts once per
    // click.
    loadSave->onClick.RemoveAllListeners();
    loadSave->onClick.Listeners().Add(this, &FriendUIItem::LoadFriendSave);
    if (deleteFriend) {
        deleteFriend->onClick.RemoveAllListeners();
        deleteFriend->onClick.Listeners().Add(this, &FriendUIItem::DeleteFriend);
    }
    if (deleteModeSwitcher) {
        deleteModeSwitcher->ResetMode();
        deleteModeSwitcher->Mode(deleteMode ? 1 : 0);
    }
    // Without a record the info widget is not touched.
    if (info && record) info->Init(record->info);
}

void FriendUIItem::LoadFriendSave() {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    // The zeros stand where the hot-load window passes a profile id and a save id, so no
    // particular one is named here, only the friend.
    ProfileDispatcher::Load(id, 0, 0, false);
}

void FriendUIItem::DeleteFriend() {
    // The dialog can outlive the entry, so the button's callback holds a Ref and does nothing once
    // the entry is gone.
    Engine::Ref<FriendUIItem> self(this);
    ShowCardDialog(Language::Get(deleteTitleTag), {GUIController::AddTextLabel(Language::Get(deleteTextTag)),
                                                   GUIController::AddButtonRed(
                                                       Language::Get(deleteConfirmButtonTag),
                                                       [self] {
                                                           if (self) [[maybe_unused]]
                                                               auto removing = self->RemoveFriend();
                                                       },
                                                       false)});
}

Engine::Task<void> FriendUIItem::RemoveFriend() {
    // Taken before the co_await, since the entry may be destroyed while the request runs; after
    // it, members are reached only through self.
    Engine::Ref<FriendUIItem> self(this);
    const bool removed = co_await ProfileDispatcher::DeleteFriend(id);
    // A skipped or failed request leaves the friend on the server, and so the entry on screen.
    if (!removed || !self) co_return;
    // The listeners are dropped before hiding, so the entry of a removed friend can start no
    // further load or removal.
    self->Deinit();
    self->GetNode().SetActive(false);
}

void FriendUIItem::Deinit() {
    GUIItem::Deinit();
    loadSave->onClick.RemoveAllListeners();
    if (deleteFriend) deleteFriend->onClick.RemoveAllListeners();
}

// The social panel and buttons.

void UISocialPanel::Describe(Engine::Type<UISocialPanel>& type) {
    type.Field("socialsList", &UISocialPanel::socialsList).Required();
}

void UISocialPanel::OnCreate() {
    // On the next frame: the list empties itself when it is created, which may come after this panel.
    Engine::Ref<UISocialPanel> panel(this);
    // Adapters that registered before this panel existed raised their event too early for it, so
    // they are read from the manager here.
    Delay::Call([panel] {
        if (SocialManager* manager = SocialManager::Instance(); manager && panel)
            for (const auto& social : manager->socials) panel->SocialRegister(social.get());
    });
    SocialManager::OnSocialRegister.Add(this, &UISocialPanel::SocialRegister);
}

void UISocialPanel::OnDestroy() { SocialManager::OnSocialRegister.RemoveAll(this); }

// Serves both the delayed first pass and the registration event.
void UISocialPanel::SocialRegister(SocialWrapper* social) {
    if (!social) return;
    // Only inactive entries qualify for reuse, so a button already showing one network is not
    // taken over by the next.
    const GUIList::Condition hidden = [](const GUIItem& item) { return !item.GetNode().ActiveSelf(); };
    if (auto* entry = dynamic_cast<UIItemSocialButton*>(socialsList->GetItem(hidden, true))) entry->Init(social);
}

void UIItemSocialButton::Describe(Engine::Type<UIItemSocialButton>& type) {
    type.Field("button", &UIItemSocialButton::button).Required();
    type.Field("socialIconSwitcher", &UIItemSocialButton::socialIconSwitcher);
    type.Field("statusSwitcher", &UIItemSocialButton::statusSwitcher);
    type.Field("title", &UIItemSocialButton::title);
    type.Field("msg", &UIItemSocialButton::msg);
}

// Binds the entry to one adapter. Subscriptions are removed before being added, so repeated calls
// leave a single one of each.
void UIItemSocialButton::Init(SocialWrapper* adapter) {
    GUIItem::Init();
    if (socialIconSwitcher && adapter) socialIconSwitcher->SetMode(adapter->GetKey());
    SocialWrapper::OnLogin.RemoveAll(this);
    SocialWrapper::OnLogout.RemoveAll(this);
    SocialWrapper::OnLogin.Add(this, &UIItemSocialButton::CheckStatus);
    SocialWrapper::OnLogout.Add(this, &UIItemSocialButton::CheckStatus);
    // Must be set before CheckStatus, which ignores any adapter other than the stored one.
    social = adapter;
    CheckStatus(adapter);
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &UIItemSocialButton::Login);
    ProfileDispatcher::OnModeChange.RemoveAll(this);
    ProfileDispatcher::OnModeChange.Add(this, &UIItemSocialButton::OnOfflineModeChange);
}

// The status is read again each time the entry is enabled; before Init there is no adapter and
// nothing happens.
void UIItemSocialButton::OnEnable() {
    if (social) CheckStatus(social);
}

// The login events are static and reach every button, so a button for one network has to discard
// events about another.
void UIItemSocialButton::CheckStatus(SocialWrapper* adapter) {
    if (!adapter || adapter != social || !statusSwitcher) return;
    statusSwitcher->Mode(static_cast<int>(adapter->isLoggedIn() ? StatusModes::On : StatusModes::Off));
}

// Called on a change in either direction, but acts only when offline mode is now on: a logged-in
// network is then logged out. Leaving offline mode does not log in again.
void UIItemSocialButton::OnOfflineModeChange() {
    if (social && ProfileDispatcher::OfflineMode() && social->isLoggedIn()) social->Logout();
}

// Offline mode is checked first, so while it is on a click only explains the situation, whatever
// the login state. Otherwise a logged-out network logs in at once, and a logged-in one asks before
// logging out.
void UIItemSocialButton::Login() {
    if (!social) return;
    if (ProfileDispatcher::OfflineMode()) {
        ShowCardDialog(Language::Get(title),
                       {GUIController::AddTextLabel(Language::Get(msg)), GUIController::AddButtonConfirm({}, false)});
    } else if (!social->isLoggedIn()) {
        social->Login({});
    } else {
        // The callback captures the adapter and not the entry, so confirming does not depend on
        // this button still existing.
        SocialWrapper* adapter = social;
        ShowCardDialog(Language::Get("warning"),
                       {GUIController::AddTextLabel(Language::Get("logout_ask")),
                        GUIController::AddButtonRed(
                            Language::Get("confirm"), [adapter] { adapter->Logout(); }, false),
                        GUIController::AddButtonDefault(Language::Get("cancel"), {}, false)});
    }
}

void UIItemSocialButton::Deinit() {
    GUIItem::Deinit();
    SocialWrapper::OnLogin.RemoveAll(this);
    SocialWrapper::OnLogout.RemoveAll(this);
    ProfileDispatcher::OnModeChange.RemoveAll(this);
    button->onClick.RemoveAllListeners();
}

// Does not go through Deinit, so the static subscriptions are removed here too; otherwise the
// events would call a destroyed entry.
void UIItemSocialButton::OnDestroy() {
    SocialWrapper::OnLogin.RemoveAll(this);
    SocialWrapper::OnLogout.RemoveAll(this);
    ProfileDispatcher::OnModeChange.RemoveAll(this);
}

// The offline button.

void UIOfflineButton::Describe(Engine::Type<UIOfflineButton>& type) {
    type.Field("_button", &UIOfflineButton::_button).Required();
    type.Field("_title", &UIOfflineButton::_title);
    type.Field("_title_on", &UIOfflineButton::_title_on);
    type.Field("_text", &UIOfflineButton::_text);
    type.Field("_text_on", &UIOfflineButton::_text_on);
    type.Field("_confirm", &UIOfflineButton::_confirm);
    type.Field("_confirm_on", &UIOfflineButton::_confirm_on);
    type.Field("_cancel", &UIOfflineButton::_cancel);
    type.Field("_cancel_on", &UIOfflineButton::_cancel_on);
}

void UIOfflineButton::OnCreate() { _button->onClick.Listeners().Add(this, &UIOfflineButton::OnClick); }

void UIOfflineButton::OnClick() {
    // The state is read once per click and decides both the wording and the action. If offline
    // mode is on, the dialog uses the "_on" texts and confirming calls OfflineMode(false).
    const bool on = ProfileDispatcher::OfflineMode();
    // Captures only the flag, so the switch works even if the button is destroyed while the dialog
    // is open.
    auto switchTo = [on] {
        ProfileDispatcher::OfflineMode(!on);
        // Closes the windows without a Ref to any of them, after the mode has already changed.
        if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    };
    ShowCardDialog(Language::Get(on ? _title_on : _title),
                   {GUIController::AddTextLabel(Language::Get(on ? _text_on : _text)),
                    GUIController::AddButtonRed(Language::Get(on ? _confirm_on : _confirm), switchTo, false),
                    GUIController::AddButtonDefault(Language::Get(on ? _cancel_on : _cancel), {}, false)});
}

}  // namespace Dravik
