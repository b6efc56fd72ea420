/*
 * Turns a button tap into opening a window. OnCreate hooks the button, and ShowInterface then
 * picks one of three routes in a fixed order: the bank, an entity's window, or a plain opening.
 * The window found on the first successful lookup is kept for later taps.
 */
#include "windows/opener/ShowUIController.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

DESCRIBE(ShowUIController)
void ShowUIController::Describe(Engine::Type<ShowUIController>& type) {
    type.Field("button", &ShowUIController::button);
    type.Field("closeAllWindows", &ShowUIController::closeAllWindows);
    type.Field("Target", &ShowUIController::Target);
    type.Field("BankPage", &ShowUIController::BankPage);
    type.Field("ItemID", &ShowUIController::ItemID);
    type.Field("entityID", &ShowUIController::entityID);
}

void ShowUIController::OnCreate() {
    if (!button || !Target.Type()) {
        Engine::Log::Error("[ShowUIController: " + GetNode().Name() + "] The button or the target is not linked");
        return;
    }
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &ShowUIController::ShowInterface);
}

void ShowUIController::ShowInterface() {
    GUIManager* root = GUIManager::Instance();
    if (!window && root && Target.Type()) window = Engine::Ref<WindowBase>(root->GetWindow(*Target.Type()));
    // Closing has to come before any of the openings below, or it would close the new window too.
    if (closeAllWindows && root) root->CloseAllWindows(true);
    // The bank route wins over Target and needs no window, though OnCreate still demands a Target
    // before it hooks the button.
    if (BankPage) {
        GUIController::ShowBank(ItemID);
        return;
    }
    if (!window) return;
    // The entity route needs the database, the player's entities, a definition for entityID and an
    // owned entity of that kind. If one is missing, control falls through to the plain opening.
    if (auto* entityWindow = dynamic_cast<EntityWindowBase*>(window.Get())) {
        const EntityDatabase* table = EntityDatabase::Instance();
        const PlayerEntities* owned = PlayerEntities::Current();
        const auto* definition = table ? dynamic_cast<const EntityData*>((*table)[entityID]) : nullptr;
        if (EntityBase* entity = owned && definition ? owned->GetEntity(definition) : nullptr) {
            entityWindow->Open(entity);
            return;
        }
    }
    window->Open(false);
}

}  // namespace Dravik
