#pragma once
// Connects one set of reward flags to the window that shows such rewards.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "effects/flights/IRewardWindow.h"
#include "engine/scene/Component.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// Forwards every routed reward whose key equals its own to its window. Its key is `_key`, or else its flags
/// joined by ";" in the order they are written, so flags meant to match a request must be written sorted. A window
/// that cannot show rewards forwards nothing.
class RewardViewConnector : public Engine::Component {
    DESCRIBED(RewardViewConnector, Engine::Component)

public:
    const std::string& key();
    IRewardWindow* targetUI() const;

    std::vector<std::string> rewardFlags;
    std::string _key;
    Engine::Ref<WindowBase> _targetUI;
    std::string filterID;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRewardRequest(const std::vector<Item>& items, Engine::Node* target, const std::string& requested);
};

}  // namespace Dravik
