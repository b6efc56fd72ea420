#pragma once
// The account's game profiles and their saves on the server, and the own account's name and picture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/lists/GUIItem.h"
#include "network/GameProfileInfo.h"

namespace Engine {
class Button;
class Text;
class RawImage;
class Texture;
}  // namespace Engine

namespace Dravik {

class EditableText;
class GUIList;
class GUIListDelayed;
class ModeSwitcher;
class ProfileInfo;
class ProfileUIItem;
class UIInfoItems;

/// Shows a picture of the avatar set in a picture widget, or hides it (the default picture beneath shows) when
/// the value names none.
void ShowAvatar(Engine::RawImage* image, const std::string& avatarValue);

/// The card of one server save: its date-time and summary, a load button and, when present, a delete button that
/// asks first. The card hides only once the server confirmed the deletion.
class SaveUIItem : public GUIItem {
    DESCRIBED(SaveUIItem, GUIItem)

public:
    void Init(const SaveInfo& save, ProfileUIItem* owner);
    void LoadButtonOnClick();
    void DeleteButtonOnClick();
    Engine::Task<void> DeleteSave();
    void Deinit() override;

    Engine::Ref<UIInfoItems> savedata;
    Engine::Ref<Engine::Text> datetime;
    Engine::Ref<Engine::Button> loadButton;
    Engine::Ref<Engine::Button> deleteButton;
    std::string deleteTitleTag;
    std::string deleteTextTag;
    std::string deleteConfirmButtonTag;
    std::optional<SaveInfo> info;
    Engine::Ref<ProfileUIItem> owner;
};

/// One game profile of the account: the summary of its first save, its creation date-time, its saves (shown while
/// selected) and its state: the device's active one, another, deletable, or without saves.
class ProfileUIItem : public GUIItem {
    DESCRIBED(ProfileUIItem, GUIItem)

public:
    enum class ProfileModes { Active = 0, Off = 1, DeleteMode = 2, Local = 3 };

    static inline Engine::Event<ProfileUIItem*> OnSelect;

    void Init(const GameProfileInfo& profile, bool deleteMode);
    /// With a profile id other than 0 and the entry's own, nothing happens.
    void InitSaves(const std::vector<SaveInfo>& saves, int32_t profileId = 0);
    void Select();
    void AskRemoveProfile();
    void RemoveProfile();
    void Deinit() override;

    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<UIInfoItems> savedata;
    Engine::Ref<Engine::Text> createdAt;
    Engine::Ref<Engine::Text> datetime;
    Engine::Ref<GUIList> saves;
    Engine::Ref<ModeSwitcher> activeModeSwitcher;
    Engine::Ref<ModeSwitcher> selectModeSwitcher;
    Engine::Ref<Engine::Button> removeProfileButton;
    std::string deleteTitleTag = "title_delete_profile";
    std::string deleteTextTag = "text_delete_profile";
    std::string deleteConfirmButtonTag = "confirm";
    int32_t profileId = 0;
    bool deleteMode = false;

private:
    void OnSelectAction(ProfileUIItem* selected);
    void OnLoadProfile(ProfileInfo* record);
};

/// The list of the account's game profiles, with a button that starts a new profile and one that toggles the
/// delete mode. It shows Loading while a request is under way or no list came yet.
class UIProfiles : public Engine::Component {
    DESCRIBED(UIProfiles, Engine::Component)

public:
    enum class Modes { Loading = 0, Ready = 1 };

    void NewProfileButton();
    void DeleteModeTrigger();
    Engine::Task<void> ProfilesInit(int32_t userId);
    void Init(const std::vector<GameProfileInfo>* list);
    /// Takes a save the server deleted, or without a save id a deleted profile, out of the cached list, so that
    /// an opening that gets no list from the server does not show it again.
    void Forget(int32_t profileId, std::optional<int32_t> saveId = std::nullopt);
    int mode() const;
    void mode(Modes value);
    bool deleteMode() const;

    Engine::Ref<GUIListDelayed> profiles;
    Engine::Ref<Engine::Button> newProfileButton;
    Engine::Ref<Engine::Button> deleteModeButton;
    Engine::Ref<ModeSwitcher> deleteModeSwitcher;
    std::string newProfileTitle = "new_profile_title";
    std::string newProfileText = "new_profile_ask";
    std::string newProfileOkButton = "confirm";
    std::string newProfileCancelButton = "cancel";
    bool isLoading = false;
    std::vector<GameProfileInfo> cachedProfiles;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnConnectionSuccess();
    void OnConnectionFailed();
    void OnLoadProfile(ProfileInfo* record);
    void SetDeleteMode(int value);

    Engine::Ref<ModeSwitcher> _modeSwitcher;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

/// The own account's name, which the player may rename, and picture.
class UIProfilePanel : public Engine::Component {
    DESCRIBED(UIProfilePanel, Engine::Component)

public:
    Engine::Ref<Engine::RawImage> avatar;
    Engine::Ref<EditableText> nickname;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnLoadProfile(ProfileInfo* record);
    void OnProfileChange(ProfileInfo* record);
    void OnNameChanged(const std::string& text);
    void ShowProfile();

    ProfileInfo* profile = nullptr;
    int32_t profileUserId = -1;
    /// The picture the avatar image held when the panel was made, shown for an avatar the set lacks.
    std::shared_ptr<const Engine::Texture> defaultTexture;
    Engine::Rect defaultUv{0, 0, 1, 1};
};

}  // namespace Dravik
