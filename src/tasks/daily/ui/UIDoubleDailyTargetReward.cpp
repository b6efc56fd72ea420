#include "tasks/daily/ui/UIDoubleDailyTargetReward.h"

#include "base/Describe.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"

namespace Dravik {

DESCRIBE(UIDoubleDailyTargetReward)
void UIDoubleDailyTargetReward::Describe(Engine::Type<UIDoubleDailyTargetReward>&) {}

void UIDoubleDailyTargetReward::OnCreate() {
    UIDoubleReward::OnCreate();
    EntityDailyTargets::OnRewardTaken.Add(this, &UIDoubleDailyTargetReward::OnTakeReward);
}

void UIDoubleDailyTargetReward::OnDestroy() {
    EntityDailyTargets::OnRewardTaken.Remove(this, &UIDoubleDailyTargetReward::OnTakeReward);
    UIDoubleReward::OnDestroy();
}

void UIDoubleDailyTargetReward::OnTakeReward(const Item& reward) {
    const EntityDailyTargets* targets = EntityDailyTargets::OfPlayer(Player::Current());
    Show(reward, targets ? targets->AdTagDB() : std::string("dailyTargetAd"), "Default");
}

}  // namespace Dravik
