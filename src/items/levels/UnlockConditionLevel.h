#pragma once
// Content unlocked at a player level.
#include <string>

#include "player/conditions/UnlockConditionPlayer.h"

namespace Dravik {

/// Unlocked once its player reaches `RequiredLevel`; asked with a message while locked it shows the level needed,
/// or "coming soon" for a level beyond the maximum. Level-ups of other players are ignored.
class UnlockConditionLevel : public UnlockConditionPlayer {
    DESCRIBED(UnlockConditionLevel, UnlockConditionPlayer)

public:
    using UnlockConditionPlayer::Init;
    bool Init(Dravik::Player* owner) override;
    void Unsubscribe() override;

    int32_t RequiredLevel = 1;
    std::string needLevelTag = "Level_needed";
    std::string comingSoonTag = "coming_soon";

protected:
    bool CheckUnlocked(bool showLockMessage) override;

private:
    void OnLevelUp(Dravik::Player* player);
};

/// The level an unlock condition asks for: its own, or the first one above 0 in a list; 0 for none.
class ExUnlockConditionLevel {
public:
    static int32_t GetUnlockLevel(const IUnlockCondition* condition);
};

}  // namespace Dravik
