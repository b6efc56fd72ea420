/*
 * Listens for taken daily-target rewards from creation to destruction and passes each one to the
 * base window's Show with an ad tag. A cycle's final reward is passed over while the window made
 * for it exists, since both listen to the same event.
 */
#include "tasks/daily/ui/UIDoubleDailyTargetReward.h"

#include "base/Describe.h"
#include "gui/GUIManager.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "tasks/daily/ui/UIDoubleDailyTargetRewardByItem.h"

namespace Dravik {

DESCRIBE(UIDoubleDailyTargetReward)
void UIDoubleDailyTargetReward::Describe(Engine::Type<UIDoubleDailyTargetReward>&) {}

void UIDoubleDailyTargetReward::OnCreate() {
    UIDoubleReward::OnCreate();
    EntityDailyTargets::OnRewardTaken.Add(this, &UIDoubleDailyTargetReward::OnTakeReward);
}

void UIDoubleDailyTargetReward::OnDestroy() {
    // Unsubscribing comes before the base teardown, the reverse of OnCreate, so no reward can
    // reach a half-destroyed window.
    EntityDailyTargets::OnRewardTaken.Remove(this, &UIDoubleDailyTargetReward::OnTakeReward);
    UIDoubleReward::OnDestroy();
}

void UIDoubleDailyTargetReward::OnTakeReward(const Item& reward) {
    const EntityDailyTargets* targets = EntityDailyTargets::OfPlayer(Player::Current());
    // The day's present has a window of its own where one is there: one reward, one window.
    const GUIManager* manager = GUIManager::Instance();
    if (targets && targets->PayingFinalReward() && manager && manager->GetWindow<UIDoubleDailyTargetRewardByItem>())
        return;
    Show(reward, targets ? targets->AdTagDB() : std::string("dailyTargetAd"), "Default");
}

}  // namespace Dravik
