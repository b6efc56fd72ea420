/*
 * Turns reports about interface parts into animator bools and slides of the listed elements.
 * Set-up builds two lookups by part name, one for the animator and one for the slide records, and
 * UpdateUIParts sends each change through both. While enabled, it also listens to player, window,
 * bundle and booster events and passes them on as the one refresh signal that widgets subscribe
 * to.
 */
#include "windows/hud/UIMainInterface.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/bundles/GoodBundleController.h"
#include "effects/flights/StorageIndicator.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "gui/GUIManager.h"
#include "gui/widgets/EnhancedButton.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIMainInterface)

void UIMainInterface::Describe(Engine::Type<UIMainInterface>& type) {
    type.Field("hideAnimation", &UIMainInterface::hideAnimation);
    type.Field("tweeners", &UIMainInterface::tweeners);
    type.Method("Refresh", &UIMainInterface::Refresh);
}

void UIMainInterface::OnCreate() {
    myCanvas = GetNode().GetComponentInParent<Engine::Canvas>(true);
    // Runs backwards so that an erase shifts only records already visited. It has to finish before
    // the indices are collected below, and the vector must keep its size afterwards:
    // tweenerUsedFlags holds positions in it and a running slide holds a record's address.
    for (size_t i = tweeners.size(); i-- > 0;) {
        if (!tweeners[i].Init(this)) tweeners.erase(tweeners.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Keeps only the parts the animator has a parameter for, so UpdateUIParts does not set a bool
    // that is not there.
    for (const std::string& part : GUIManager::UIParts()) {
        if (hideAnimation && hideAnimation->HasParameter(part)) animatorUsedFlags.push_back(part);
    }
    // Every part a record lists reaches it, also a part named only among the ones that hide it, so that a change
    // of such a part between two profile loads moves the element at once.
    for (size_t i = 0; i < tweeners.size(); ++i) {
        for (const std::string& part : tweeners[i].PartNames()) tweenerUsedFlags[part].push_back(i);
    }
}

void UIMainInterface::OnEnable() {
    mainInterface = this;
    Player::OnLoaded.Add(this, &UIMainInterface::OnPlayerLoaded);
    Player::OnLevelUpAnimation.Add(this, &UIMainInterface::OnLevelUp);
    GUIManager::OnUIVisibilityChanged.Add(this, &UIMainInterface::UpdateUIParts);
    GUIManager::OnDimentionChangeGlobal.Add(this, &UIMainInterface::UpdateOrientation);
    GUIManager::OnWindowClosed().Add(this, &UIMainInterface::OnWindowClosed);
    GoodBundleController::OnActivate.Add(this, &UIMainInterface::OnBundleActiveChanged);
    GoodBundleController::OnDeactivate.Add(this, &UIMainInterface::OnBundleActiveChanged);
    StorageIndicator::OnVIPBoosterActiveChanged.Add(this, &UIMainInterface::OnVipBoosterActiveChanged);
    UpdateOrientation();
    // A player loaded before this subscription gets the same handling here, called by hand, as one
    // that loads later.
    Player* active = Player::Active();
    if (active && active->IsLoaded()) OnPlayerLoaded(active, false);
}

void UIMainInterface::OnDisable() {
    // Snaps without a slide, since the owner that would run the routine is going inactive.
    for (UIPartTransform& record : tweeners) record.SetVisible(false, false);
    // Another interface may have been enabled in the meantime; its registration must survive this
    // one's disabling.
    if (mainInterface == this) mainInterface = nullptr;
    Player::OnLoaded.RemoveAll(this);
    Player::OnLevelUpAnimation.RemoveAll(this);
    GUIManager::OnUIVisibilityChanged.RemoveAll(this);
    GUIManager::OnDimentionChangeGlobal.RemoveAll(this);
    GUIManager::OnWindowClosed().RemoveAll(this);
    GoodBundleController::OnActivate.RemoveAll(this);
    GoodBundleController::OnDeactivate.RemoveAll(this);
    StorageIndicator::OnVIPBoosterActiveChanged.RemoveAll(this);
}

void UIMainInterface::Refresh() {
    if (!callRefresh.Empty()) callRefresh.Raise();
}

void UIMainInterface::UpdateUIParts(const std::string& part, bool show) {
    // The two lookups are independent: a part may drive the animator, some records, both or
    // neither.
    if (hideAnimation && std::find(animatorUsedFlags.begin(), animatorUsedFlags.end(), part) != animatorUsedFlags.end())
        hideAnimation->SetBool(part, show);
    auto found = tweenerUsedFlags.find(part);
    if (found == tweenerUsedFlags.end()) return;
    for (size_t index : found->second) tweeners[index].SetVisible(part, show, true);
}

void UIMainInterface::UpdateOrientation() {
    if (hideAnimation) hideAnimation->SetBool("IsVertical", !GUIManager::IsLandscape());
    std::vector<EnhancedButton*> buttons;
    GetNode().GetComponentsInChildren(buttons);
    for (EnhancedButton* button : buttons) button->UpdateScale();
}

void UIMainInterface::OnPlayerLoaded(Player*, bool) {
    // Snapping to hidden first gives the animated reset a starting point, so elements that may
    // show slide in from their hidden place.
    for (UIPartTransform& record : tweeners) record.SetVisible(false, false);
    for (UIPartTransform& record : tweeners) record.ResetVisible(true);
    Refresh();
}

}  // namespace Dravik
