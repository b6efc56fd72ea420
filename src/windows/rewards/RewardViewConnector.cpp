/*
 * Listens for reward requests from creation to destruction and hands those whose key equals its
 * own to one window, along with its filter.
 */
#include "windows/rewards/RewardViewConnector.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"
#include "windows/rewards/RewardController.h"

namespace Dravik {

DESCRIBE(RewardViewConnector)

void RewardViewConnector::Describe(Engine::Type<RewardViewConnector>& type) {
    type.Field("rewardFlags", &RewardViewConnector::rewardFlags);
    type.Field("key", &RewardViewConnector::_key);
    type.Field("targetUI", &RewardViewConnector::_targetUI);
    type.Field("filterID", &RewardViewConnector::filterID);
}

void RewardViewConnector::OnCreate() {
    RewardController::OnRewardRequest.Add(this, &RewardViewConnector::OnRewardRequest);
}

void RewardViewConnector::OnDestroy() {
    RewardController::OnRewardRequest.Remove(this, &RewardViewConnector::OnRewardRequest);
}

const std::string& RewardViewConnector::key() {
    // An empty key counts as blank too, as `all_of` is true for no characters. The cast is needed
    // because `isspace` is undefined for negative values.
    const bool blank =
        std::all_of(_key.begin(), _key.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // The joined key is stored, so flags "a" and "b" become "a;b" once, and later changes to the
    // flags no longer alter it.
    if (blank) {
        _key.clear();
        for (const std::string& flag : rewardFlags) {
            if (!_key.empty()) _key += ';';
            _key += flag;
        }
    }
    return _key;
}

// Null both when no window is set and when the window cannot show rewards.
IRewardWindow* RewardViewConnector::targetUI() const { return dynamic_cast<IRewardWindow*>(_targetUI.Get()); }

void RewardViewConnector::OnRewardRequest(const std::vector<Item>& items, Engine::Node* target,
                                          const std::string& requested) {
    // The whole text must match: "a;b" answers neither "a" nor "b;a".
    if (requested != key()) return;
    if (IRewardWindow* window = targetUI()) window->Show(items, target, filterID);
}

}  // namespace Dravik
