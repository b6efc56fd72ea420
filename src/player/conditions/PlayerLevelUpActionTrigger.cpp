/*
 * Turns the static level-up event of players into a trigger, and puts a localized description of
 * it on a label. The subscription lasts from OnInit to OnDeInit, so level-ups outside that span do
 * not fire it.
 */
#include "player/conditions/PlayerLevelUpActionTrigger.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/text/TextTarget.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(PlayerLevelUpActionTrigger)
DESCRIBE(UiPlayerLevelUpActionTriggerDrawer)

void PlayerLevelUpActionTrigger::Describe(Engine::Type<PlayerLevelUpActionTrigger>&) {}

void UiPlayerLevelUpActionTriggerDrawer::Describe(Engine::Type<UiPlayerLevelUpActionTriggerDrawer>& type) {
    type.Field("descriptionText", &UiPlayerLevelUpActionTriggerDrawer::descriptionText);
    type.Field("levelUpTriggerDescriptionTag", &UiPlayerLevelUpActionTriggerDrawer::levelUpTriggerDescriptionTag);
}

void PlayerLevelUpActionTrigger::OnInit() { Player::OnLevelUp.Add(this, &PlayerLevelUpActionTrigger::LevelUp); }

void PlayerLevelUpActionTrigger::OnDeInit() { Player::OnLevelUp.Remove(this, &PlayerLevelUpActionTrigger::LevelUp); }

// The player argument is ignored, so the trigger fires for whichever player the event reports.
void PlayerLevelUpActionTrigger::LevelUp(Dravik::Player*) { InvokeTrigger(); }

void UiPlayerLevelUpActionTriggerDrawer::Init(std::shared_ptr<IActionTrigger> trigger) {
    UiActionTriggerDrawerBase::Init(std::move(trigger));
    // Without a node, or without a text target under it, the description is skipped and just the
    // base setup takes effect.
    Engine::Node* node = descriptionText.Get();
    if (auto* label = node ? node->GetComponentInChildren<Engine::TextTarget>(true) : nullptr)
        label->SetText(Language::Get(levelUpTriggerDescriptionTag));
}

}  // namespace Dravik
