/*
 * Answers a request to show consuming entities with a dialog. It collects the ids of the current
 * player's entities in the configured category, then builds the lines in order: label, entity
 * list, button, character. The preset's flags decide on the label, the kind of button and the
 * character; the list is there in any case.
 */
#include "windows/dialog/presets/ConsumingEntitiesPreset.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ConsumingEntitiesPreset)

void ConsumingEntitiesPreset::Describe(Engine::Type<ConsumingEntitiesPreset>& type) {
    type.Field("titleWindowText", &ConsumingEntitiesPreset::titleWindowText);
    type.Field("Type", &ConsumingEntitiesPreset::Type);
}

void ConsumingEntitiesPreset::Init(UIDialogPresets&) {
    // From here on a raised request leads to `ShowConsumingEntities`; `Init` itself shows nothing.
    GUIController::OnShowConsumingEntitiesRequested.Add(this, &ConsumingEntitiesPreset::ShowConsumingEntities);
}

void ConsumingEntitiesPreset::ShowConsumingEntities(GUIController::Callback accept) {
    // Stays empty without a player or a match, and the dialog is shown all the same. Null entries
    // and entities without data are passed over.
    std::vector<uint16_t> ids;
    if (PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current()))
        for (EntityBase* entity : entities->GetEntities())
            if (entity && entity->EntityData() && entity->EntityData()->Category() == Type)
                ids.push_back(entity->PackedID());
    const std::string headline = ExLocalization::Localize(titleText);
    auto list = std::make_shared<DialogList>();
    if (useLabel) list->push_back(GUIController::AddTextLabel(headline));
    // The headline appears once: in the label if there is one, otherwise as the list's message.
    list->push_back(GUIController::AddEntitiesList(useLabel ? std::string() : headline, ids));
    if (useConfirmButton) {
        list->push_back(GUIController::AddButtonConfirm(accept, false));
    } else {
        list->push_back(GUIController::AddButtonDefault(ExLocalization::Localize(buttonDefaultText), accept, false));
    }
    if (useMob) list->push_back(GUIController::AddMob(ExLocalization::Localize(mobText)));
    // The close action captures nothing and looks the manager up when it runs, so it does nothing
    // if there is none by then.
    GUIController::ShowDialog(titleWindowText.Text(), list, [] {
        if (GUIManager* root = GUIManager::Instance()) root->CloseAllWindows(false);
    });
}

}  // namespace Dravik
