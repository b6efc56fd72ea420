/*
 * Turns each dynamic entry into a plain item with no formula arguments, keeps their order, and
 * passes the list to the inherited Show with the window's uiMode.
 */
#include "windows/rewards/UIDoubleWeekReward.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIDoubleWeekReward)
void UIDoubleWeekReward::Describe(Engine::Type<UIDoubleWeekReward>& type) {
    type.Method("OnTakeReward", &UIDoubleWeekReward::OnTakeReward);
}

void UIDoubleWeekReward::OnTakeReward(std::vector<ItemDynamic> reward) {
    std::vector<Item> shown;
    shown.reserve(reward.size());
    for (ItemDynamic& entry : reward) shown.push_back(entry.AsItem({}));
    Show(std::move(shown), uiMode);
}

}  // namespace Dravik
