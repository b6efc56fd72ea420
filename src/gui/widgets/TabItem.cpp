/*
 * Shows a tab as selected or not and reports clicks with the tab's number. `Init` and `Reset` pass
 * the state to `PlayAnim`, which compares it with `exActive` and updates the linked visuals, and
 * then record it there. A click does not select the tab by itself; it calls the stored callback,
 * and the look changes when `Init` or `Reset` is called. The derived tab drives one more switcher
 * after the same calls.
 */
#include "gui/widgets/TabItem.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/requests/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "visuals/anim/AnimatorHelpers.h"
#include "visuals/materials/Materials.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(TabItem)
DESCRIBE(TabModeSwitcher)

void TabItem::Describe(Engine::Type<TabItem>& type) {
    type.Field("icon", &TabItem::icon);
    type.Field("tabName", &TabItem::tabName);
    type.Field("tabImage", &TabItem::tabImage);
    type.Field("CountOfNew", &TabItem::CountOfNew);
    type.Field("myButton", &TabItem::myButton);
    type.Field("anims", &TabItem::anims);
    type.Field("animsNew", &TabItem::animsNew);
    type.Field("switchMaterials", &TabItem::switchMaterials);
    type.Field("switcher", &TabItem::switcher);
    type.Field("CatNo", &TabItem::catNo);
}

void TabModeSwitcher::Describe(Engine::Type<TabModeSwitcher>& type) {
    type.Field("modeSwitcher", &TabModeSwitcher::modeSwitcher);
}

void TabItem::PlayAnim(bool activate) {
    // `exActive` must still hold the old state here, so callers assign it after this call.
    // Assigned earlier, it would equal the argument and nothing would change.
    if (activate == exActive) return;
    if (SimpleAnimator* clips = anims.Get()) clips->Play(activate ? "Pressed" : "Normal");
    if (Engine::Animator* animator = animsNew.Get()) animator->SetBool("IsSelected", activate);
    if (switchMaterials) {
        const auto material = Materials::Get(activate ? MaterialType::UIPostDraw : MaterialType::UINormal);
        if (Engine::Ui::Image* image = tabImage.Get()) image->SetMaterial(material);
        if (Engine::Ui::Image* image = icon.Get()) image->SetMaterial(material);
        if (Engine::Text* text = tabName.Get()) text->SetMaterial(material);
    }
    if (ModeSwitcher* modes = switcher.Get()) modes->Mode(activate ? 1 : 0);
}

void TabItem::Fill(const Engine::SpriteHandle& sprite, const std::string& name, bool activate, int number,
                   ClickCallback callback) {
    GUIItem::Init();
    onClick = std::move(callback);
    catNo = number;
    if (Engine::Text* text = tabName.Get()) text->SetText(name);
    if (Engine::Ui::Image* image = icon.Get()) image->SetSprite(sprite);
    PlayAnim(activate);
    exActive = activate;
}

void TabItem::Init(const Engine::SpriteHandle& sprite, int countNew, bool activate, int number, ClickCallback callback,
                   const std::string& name) {
    ShowBadge(countNew);
    Fill(sprite, name, activate, number, std::move(callback));
}

// Unlike the overload with a count, this one leaves the badge as it was.
void TabItem::Init(const Engine::SpriteHandle& sprite, const std::string& name, bool activate, int number,
                   ClickCallback callback) {
    Fill(sprite, name, activate, number, std::move(callback));
}

void TabItem::Reset(bool activate, int countNew) {
    PlayAnim(activate);
    exActive = activate;
    // A count of -1 keeps the badge unchanged, while 0 hides it.
    if (countNew != -1) ShowBadge(countNew);
}

void TabItem::ShowBadge(int countNew) {
    Engine::Text* count = CountOfNew.Get();
    if (!count) return;
    // The caption's parent is switched, so whatever else sits under it appears and disappears with
    // the number. A count of 3 shows it with "3"; at 0 or below it is hidden and the old text
    // stays.
    Engine::Node* badge = count->GetNode().Parent();
    if (badge) badge->SetActive(countNew > 0);
    if (countNew > 0) count->SetText(std::to_string(countNew));
}

void TabItem::OnEnable() {
    // Paired with the removal in `OnDisable`; without that, subscriptions could pile up over
    // repeated enabling.
    if (Engine::Button* button = myButton.Get()) button->onClick.Listeners().Add(this, &TabItem::Clicked);
}

// Code's listeners go, the designer's stay.
void TabItem::OnDisable() {
    if (Engine::Button* button = myButton.Get()) button->onClick.RemoveAllListeners();
    // The selection is dropped on disabling and `OnEnable` does not bring it back, so the owner
    // has to call `Init` or `Reset` to show the tab as selected again.
    if (exActive) PlayAnim(false);
    exActive = false;
}

void TabItem::Clicked() {
    // The callback is optional; the tap sound plays with or without it.
    if (onClick) onClick(catNo);
    AudioController::Play("tap", 1);
}

void TabModeSwitcher::Init(const Engine::SpriteHandle& sprite, int countNew, bool activate, int number,
                           ClickCallback callback, const std::string& name) {
    TabItem::Init(sprite, countNew, activate, number, std::move(callback), name);
    ChangeSwitherState(activate);
}

void TabModeSwitcher::Init(const Engine::SpriteHandle& sprite, const std::string& name, bool activate, int number,
                           ClickCallback callback) {
    TabItem::Init(sprite, name, activate, number, std::move(callback));
    ChangeSwitherState(activate);
}

void TabModeSwitcher::Reset(bool activate, int countNew) {
    TabItem::Reset(activate, countNew);
    ChangeSwitherState(activate);
}

// Sets `modeSwitcher`, a separate link from the base's `switcher`, even when the state is
// unchanged, since the check in `PlayAnim` does not cover it.
void TabModeSwitcher::ChangeSwitherState(bool status) {
    if (ModeSwitcher* modes = modeSwitcher.Get())
        modes->Mode(status ? 1 : 0);
    else
        Engine::Log::Error("[TabModeSwitcher] No ModeSwitcher is linked; a tab that needs none is a plain TabItem");
}

}  // namespace Dravik
