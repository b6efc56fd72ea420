#pragma once
// A trigger that fires on every level-up of a player, and its description in the interface.
#include <string>

#include "base/Ref.h"
#include "core/clock/ActionTrigger.h"
#include "core_ext/triggers/UiActionTriggerDrawer.h"

namespace Dravik {

class Player;

/// Fires `OnTriggered` once for each level gained while started.
class PlayerLevelUpActionTrigger : public ActionTrigger {
    DESCRIBED(PlayerLevelUpActionTrigger, ActionTrigger)

public:
    static constexpr const char* TriggerName = "On Player Level Up";

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    void LevelUp(Dravik::Player* player);
};

/// Shows the localized description of a level-up trigger on `descriptionText`'s label.
class UiPlayerLevelUpActionTriggerDrawer : public UiActionTriggerDrawerBase {
    DESCRIBED(UiPlayerLevelUpActionTriggerDrawer, UiActionTriggerDrawerBase)

public:
    void Init(std::shared_ptr<IActionTrigger> trigger) override;
    void DeInit() override { UiActionTriggerDrawerBase::DeInit(); }

    Engine::Ref<Engine::Node> descriptionText;
    std::string levelUpTriggerDescriptionTag;
};

}  // namespace Dravik
