#pragma once
// The step that waits for the player to gain any item.
#include <cstdint>

#include "items/ItemEnums.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class Player;

/// Completes at the first gain of any item but experience, however it is shown; losses and zero changes are
/// passed over.
class TutorialConditionAnyCollected : public TutorialCondition {
    DESCRIBED(TutorialConditionAnyCollected, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/AnyItemCollected";
    std::string_view EditorPath() const override { return Name; }

protected:
    void Begin() override;
    void End() override;

private:
    void ItemUpdated(Dravik::Player* player, int32_t id, double count, Engine::Node* source, DisplayType display,
                     bool last);
};

}  // namespace Dravik
