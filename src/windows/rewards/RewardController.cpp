#include "windows/rewards/RewardController.h"

#include <algorithm>

#include "effects/flights/DropAnimator.h"

namespace Dravik {

bool RewardController::RewardRequest(const std::vector<Item>& items, Engine::Node* target,
                                     std::vector<std::string>& flags) {
    if (OnRewardRequest.Empty()) return false;
    std::sort(flags.begin(), flags.end());
    std::string key;
    for (const std::string& flag : flags) {
        if (!key.empty()) key += ';';
        key += flag;
    }
    // The presented reward flies to its counters when the box closes; until then they keep their count.
    for (const Item& item : items) DropAnimator::HoldCounters(item.id());
    OnRewardRequest.Raise(items, target, key);
    return true;
}

}  // namespace Dravik
