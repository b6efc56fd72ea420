#pragma once
// The profile window with its friends, social network and offline widgets.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;
class ProfileInfo;
class SocialWrapper;
class UIInfoItems;

/// The profile window. It opens only while the game is connected to its server, in offline mode or during the
/// server's maintenance (otherwise a dialog says why), shows a mode for each of those, saves the player first when
/// the server's level is out of date, and closes whenever the profile registry reports a record.
class UIProfileCard : public WindowBase {
    DESCRIBED(UIProfileCard, WindowBase)

public:
    enum class Modes { Normal = 0, TechWorks = 1, Offline = 2 };

    int Mode() const;
    void OnModeChange();
    void Close(ProfileInfo* record);

    void Initialize() override;

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Button> closeButton;
    std::string not_init_title;
    std::string not_init_text;
    /// The title and text of the same dialog in a build that names no server at all.
    std::string no_server_title;
    std::string no_server_text;

protected:
    bool TryOpen() override;
    void OnDestroy() override;
    void SetMode(Modes value);
};

/// The profile window opened on the friends request.
class UIFriends : public UIProfileCard {
    DESCRIBED(UIFriends, UIProfileCard)

public:
    void Initialize() override;

protected:
    void OnDestroy() override;
};

/// The friends who play, and the invitation link to share.
class UIFriendPanel : public Engine::Component {
    DESCRIBED(UIFriendPanel, Engine::Component)

public:
    void InitFriends();
    void InviteFriends();

    std::string socialTitle = "social_invite_title";
    std::string socialDesc = "social_invite_desc";
    std::string socialIcon = "https://mendwick.net/invite.png";
    Engine::Ref<Engine::Button> inviteFriends;
    Engine::Ref<GUIList> friendsList;
    std::string deeplinkStatTag = "friend_invite";
    /// Shown while the list holds no friend.
    Engine::Ref<Engine::Node> emptyNotice;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// One friend: picture, level and name, a visit to their town and, when present, a removal that asks first and
/// hides the entry only once the server removed the friend.
class FriendUIItem : public GUIItem {
    DESCRIBED(FriendUIItem, GUIItem)

public:
    void Init(int32_t friendId, bool deleteMode);
    void LoadFriendSave();
    void DeleteFriend();
    Engine::Task<void> RemoveFriend();
    void Deinit() override;

    Engine::Ref<Engine::RawImage> avatar;
    Engine::Ref<Engine::Text> level;
    /// What frames the level (the level's own object when absent): shown only while the level is known.
    Engine::Ref<Engine::Node> levelBadge;
    Engine::Ref<Engine::Text> nickname;
    Engine::Ref<Engine::Button> loadSave;
    Engine::Ref<Engine::Button> deleteFriend;
    std::string deleteTitleTag;
    std::string deleteTextTag;
    std::string deleteConfirmButtonTag;
    Engine::Ref<ModeSwitcher> deleteModeSwitcher;
    Engine::Ref<UIInfoItems> info;
    int32_t id = 0;
};

/// One social button per adapter, also for adapters registered later.
class UISocialPanel : public Engine::Component {
    DESCRIBED(UISocialPanel, Engine::Component)

public:
    void SocialRegister(SocialWrapper* social);

    Engine::Ref<GUIList> socialsList;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Logs in to one network, or offers to log out; in offline mode it says that logging in needs the server.
class UIItemSocialButton : public GUIItem {
    DESCRIBED(UIItemSocialButton, GUIItem)

public:
    enum class StatusModes { Off = 0, On = 1 };

    void Init(SocialWrapper* adapter);
    void CheckStatus(SocialWrapper* adapter);
    void Login();
    void OnOfflineModeChange();
    void Deinit() override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<ModeSwitcher> socialIconSwitcher;
    Engine::Ref<ModeSwitcher> statusSwitcher;
    SocialWrapper* social = nullptr;
    std::string title = "offline_title";
    std::string msg = "offline_msg";

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

/// Switches offline mode on or off after a confirmation.
class UIOfflineButton : public Engine::Component {
    DESCRIBED(UIOfflineButton, Engine::Component)

public:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    std::string _title;
    std::string _title_on;
    std::string _text;
    std::string _text_on;
    std::string _confirm = "confirm";
    std::string _confirm_on = "confirm";
    std::string _cancel = "cancel";
    std::string _cancel_on = "cancel";

protected:
    void OnCreate() override;
};

}  // namespace Dravik
