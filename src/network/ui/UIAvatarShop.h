#pragma once
// The picker of the profile picture among the server's avatar set.
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "gui/lists/GUIItem.h"
#include "network/avatars/AvatarsController.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;
class UIAvatarShop;

/// One picture of the set: a tap picks it; `Active` marks the picture in use when the list was built.
class AvatarPrefab : public GUIItem {
    DESCRIBED(AvatarPrefab, GUIItem)

public:
    enum class SelectMode { Off = 0, Select = 1 };
    enum class ActiveMode { Off = 0, Active = 1 };

    static inline Engine::Event<AvatarsController::Picture> OnSelectAvatar;

    void Init(UIAvatarShop* picker, AvatarsController::Picture picture, std::string value, bool current);
    void Select();
    void Unselect();
    int selectMode() const;
    void selectMode(int value);
    int activeMode() const;
    void activeMode(int value);

    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<ModeSwitcher> selectModeSwitcher;
    Engine::Ref<ModeSwitcher> activeModeSwitcher;
    Engine::Ref<Engine::Button> button;
    std::string avatarName;
    Engine::Ref<UIAvatarShop> owner;

private:
    AvatarsController::Picture picture;
};

/// The list of the set's pictures, a preview of the picked one and a confirm button that stores the pick as the
/// current profile's avatar on the server.
class UIAvatarShop : public Engine::Component {
    DESCRIBED(UIAvatarShop, Engine::Component)

public:
    void SelectAvatar(const std::string& value);
    Engine::Task<void> LoadAvatars();
    void OnSelectedAvatar(AvatarsController::Picture picture);
    void Confirm();

    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<GUIList> list;
    Engine::Ref<Engine::RawImage> selected;
    std::string selectedAvatar;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace Dravik
