/*
 * Shows a panel with the town owner's name while the player visits another town, and hides it at
 * home or under an open window. The events subscribed in OnCreate all lead to Refresh, which works
 * out the whole state afresh, so their order does not matter.
 */
#include "network/ui/UIVisitNotice.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "gui/GUIManager.h"
#include "gui/widgets/OwnTownOnly.h"
#include "network/ProfileDispatcher.h"
#include "network/promo/BannerRouterWindow.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIVisitNotice)
void UIVisitNotice::Describe(Engine::Type<UIVisitNotice>& type) {
    type.Field("panel", &UIVisitNotice::panel).Required();
    type.Field("title", &UIVisitNotice::title);
    type.Field("titleText", &UIVisitNotice::titleText);
    type.Method("GoHome", &UIVisitNotice::GoHome);
}

void UIVisitNotice::OnCreate() {
    Player::OnActiveChanged.Add(this, [this](Player*) { Refresh(); });
    LanguageReciever::OnLanguageChanged.Add(this, [this](LanguageCode) { Refresh(); });
    GUIManager::OnWindowOpened().Add(this, [this](WindowBase*) { Refresh(); });
    GUIManager::OnWindowClosed().Add(this, [this](WindowBase*) { Refresh(); });
    // The events report only changes, so the state at creation is applied by hand.
    Refresh();
}

void UIVisitNotice::OnDestroy() {
    Player::OnActiveChanged.RemoveAll(this);
    LanguageReciever::OnLanguageChanged.RemoveAll(this);
    GUIManager::OnWindowOpened().RemoveAll(this);
    GUIManager::OnWindowClosed().RemoveAll(this);
}

void UIVisitNotice::Refresh() {
    const Player* active = Player::Active();
    const bool visiting = !OwnTownOnly::Shown();
    // A window, such as the own board, keeps the whole screen: the notice would cover part of it.
    const GUIManager* windows = GUIManager::Instance();
    const bool shown = visiting && !(windows && windows->AnyWindowsOpened(false));
    // Switches the node only on a real change, since Refresh runs on every window event.
    if (panel && panel->ActiveSelf() != shown) panel->SetActive(shown);
    // Under an open window the hidden title is still updated, so it is right when the window
    // closes.
    if (!visiting || !title) return;
    const ProfileInfo* record = ProfileDispatcher::Get(active->ProfileId);
    // An unknown profile gives an empty name.
    title->SetText(Language::Get(titleText, record ? record->name : std::string()));
}

void UIVisitNotice::GoHome() { BackKeyAtHome(); }

}  // namespace Dravik
