/*
 * Fills a list with the server's avatars each time the shop is enabled, and sends the chosen one
 * to ProfileDispatcher on confirmation. A tap on an entry runs AvatarPrefab::Select, which reports
 * the name to the owning shop and then raises the picture on a static event that updates the
 * preview. The choice lives in selectedAvatar as a string such as "def:3" and goes no further
 * until Confirm.
 */
#include "network/ui/UIAvatarShop.h"

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "network/ProfileDispatcher.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(AvatarPrefab)
DESCRIBE(UIAvatarShop)

void AvatarPrefab::Describe(Engine::Type<AvatarPrefab>& type) {
    type.Field("image", &AvatarPrefab::image);
    type.Field("selectModeSwitcher", &AvatarPrefab::selectModeSwitcher);
    type.Field("activeModeSwitcher", &AvatarPrefab::activeModeSwitcher);
    type.Field("button", &AvatarPrefab::button).Required();
}

int AvatarPrefab::selectMode() const { return selectModeSwitcher ? selectModeSwitcher->Mode() : 0; }
void AvatarPrefab::selectMode(int value) {
    if (selectModeSwitcher) selectModeSwitcher->Mode(value);
}
int AvatarPrefab::activeMode() const { return activeModeSwitcher ? activeModeSwitcher->Mode() : 0; }
void AvatarPrefab::activeMode(int value) {
    if (activeModeSwitcher) activeModeSwitcher->Mode(value);
}

void AvatarPrefab::Init(UIAvatarShop* picker, AvatarsController::Picture shown, std::string value, bool current) {
    GUIItem::Init();
    owner = Engine::Ref<UIAvatarShop>(picker);
    avatarName = std::move(value);
    picture = std::move(shown);
    AvatarsController::Show(image.Get(), picture);
    selectMode(current ? 1 : 0);
    activeMode(current ? 1 : 0);
    // Cleared first, so that a second Init of the same entry does not leave Select registered
    // twice.
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &AvatarPrefab::Select);
}

void AvatarPrefab::Select() {
    if (owner) owner->SelectAvatar(avatarName);
    // Must follow SelectAvatar, which unselects every entry in the list, this one included.
    selectMode(1);
    OnSelectAvatar.Raise(picture);
}

void AvatarPrefab::Unselect() { selectMode(0); }

void UIAvatarShop::Describe(Engine::Type<UIAvatarShop>& type) {
    type.Field("confirmButton", &UIAvatarShop::confirmButton);
    type.Field("list", &UIAvatarShop::list).Required();
    type.Field("selected", &UIAvatarShop::selected);
    type.Method("Confirm", &UIAvatarShop::Confirm);
}

void UIAvatarShop::OnCreate() {
    if (confirmButton) confirmButton->onClick.Listeners().Add(this, &UIAvatarShop::Confirm);
    AvatarPrefab::OnSelectAvatar.Add(this, &UIAvatarShop::OnSelectedAvatar);
}

void UIAvatarShop::OnDestroy() { AvatarPrefab::OnSelectAvatar.RemoveAll(this); }

// The task is started and not awaited; LoadAvatars itself checks whether the shop still exists.
void UIAvatarShop::OnEnable() { [[maybe_unused]] auto loading = LoadAvatars(); }

void UIAvatarShop::SelectAvatar(const std::string& value) {
    for (GUIItem* entry : list->Items())
        if (auto* avatar = dynamic_cast<AvatarPrefab*>(entry)) avatar->Unselect();
    selectedAvatar = value;
}

Engine::Task<void> UIAvatarShop::LoadAvatars() {
    // Only a weak pointer crosses the co_await: the shop owns the one strong pointer, so expiry
    // means the shop was destroyed and no member may be touched.
    std::weak_ptr<int> alive = lifetime;
    AvatarsController::Set set = co_await AvatarsController::GetAvatars();
    if (alive.expired()) co_return;
    list->Clear();
    ProfileInfo* current = ProfileDispatcher::GetCurrent();
    std::string value = current ? current->photoUrl() : std::string();
    // "default" is rewritten to the form the entries use, so it matches the picture named "0" in
    // the comparison below.
    if (StringUtils::Trim(value) == "default") value = "def:0";
    selectedAvatar = value;
    int position = 0;
    for (const auto& [name, picture] : set) {
        auto* entry = list->GetItem<AvatarPrefab>(position++, true);
        if (!entry) continue;
        // Named after its picture, so that a playthrough or a lesson can point at one.
        entry->GetNode().SetName("Avatar-" + name);
        // A picture named "3" gets the value "def:3" and is marked current only if the profile's
        // photo is exactly that string.
        entry->Init(this, picture, "def:" + name, "def:" + name == value);
    }
    // The preview follows the profile's value even when no entry in the set matched it.
    AvatarsController::Show(selected.Get(), AvatarsController::GetAvatar(value));
}

void UIAvatarShop::OnSelectedAvatar(AvatarsController::Picture picture) {
    AvatarsController::Show(selected.Get(), picture);
}

void UIAvatarShop::Confirm() { ProfileDispatcher::SetCurrentData(nullptr, &selectedAvatar); }

}  // namespace Dravik
