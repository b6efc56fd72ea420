#pragma once
// The welcome-back window: a reward for the owner of the device returning after a long absence.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class Player;

/// After a load of the device owner's own profile whose last save lies `daysCount` or more whole days back, waits for
/// a rewarded video of `adTag` (at most `cooldown` seconds of game clock) and then queues itself behind the other
/// windows. Taking adds the reward (refused whole when the storage cannot take it), a watched video twice the reward;
/// a video not watched adds nothing and leaves the window open. A friend's town loaded for a visit never opens it.
class UIReturnRewardWindow : public WindowBase {
    DESCRIBED(UIReturnRewardWindow, WindowBase)

public:
    void PlayerOnLoadFinished(Player* player, bool first);
    void TryShowUI();
    void ShowUI();
    void ClocksOnTick();
    void TakeReward();
    void DoubleReward();

    int64_t StartTime() const { return startTime; }

    void Initialize() override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> takeReward;
    Engine::Ref<Engine::Button> doubleReward;
    Engine::Ref<Engine::Text> rewardCountText;
    Item rewardItem;
    std::string adTag = "welcome_back_x2";
    int32_t daysCount = 10;
    int64_t cooldown = 240;
    int64_t startTime = 0;

private:
    void StopWaiting();
    void Grant(double count);
};

}  // namespace Dravik
