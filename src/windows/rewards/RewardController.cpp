#include "windows/rewards/RewardController.h"

#include <algorithm>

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
    OnRewardRequest.Raise(items, target, key);
    return true;
}

}  // namespace Dravik
