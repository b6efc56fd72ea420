/*
 * Listens to the same reward event as the window for single targets, and turns away what the board
 * pays for a single target.
 */
#include "tasks/daily/ui/UIDoubleDailyTargetRewardByItem.h"

#include "base/Describe.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"

namespace Dravik {

DESCRIBE(UIDoubleDailyTargetRewardByItem)
void UIDoubleDailyTargetRewardByItem::Describe(Engine::Type<UIDoubleDailyTargetRewardByItem>&) {}

void UIDoubleDailyTargetRewardByItem::OnCreate() {
    UIDoubleRewardByItem::OnCreate();
    EntityDailyTargets::OnRewardTaken.Add(this, &UIDoubleDailyTargetRewardByItem::OnTakeReward);
}

void UIDoubleDailyTargetRewardByItem::OnDestroy() {
    EntityDailyTargets::OnRewardTaken.Remove(this, &UIDoubleDailyTargetRewardByItem::OnTakeReward);
    UIDoubleRewardByItem::OnDestroy();
}

void UIDoubleDailyTargetRewardByItem::OnTakeReward(const Item& reward) {
    // A target's own reward is the other doubled-reward window's.
    const EntityDailyTargets* targets = EntityDailyTargets::OfPlayer(Player::Current());
    // Only a board that is paying a target's own reward stops the window; with no board to ask,
    // the reward is shown here.
    if (targets && !targets->PayingFinalReward()) return;
    Show({reward}, uiMode);
}

}  // namespace Dravik
