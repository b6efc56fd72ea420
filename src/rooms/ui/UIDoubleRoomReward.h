#pragma once
// The doubled-reward window of a room's milestone.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "items/values/Item.h"
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

class IRoom;
class Player;

/// After the first load it listens to every room that still has stages to finish. A look picked in the room shown
/// in the background that reaches a milestone with a reward shows that reward a second later, once no window is
/// open and the camera leaves the interface free; the room is then not listened to until the next load. A pick that
/// finishes no stage (a look swapped in a finished one) shows nothing. When the room's stage count moved on
/// meanwhile to one without a reward, the reward that was found at the pick is shown. From the pick until the
/// window closes it presents what the room pays: the room adds the reward unseen, the window's collect flies it to
/// the counters (so that it flies once) and the room hears of the collect when the window closes.
class UIDoubleRoomReward : public UIDoubleRewardByItem {
    DESCRIBED(UIDoubleRoomReward, UIDoubleRewardByItem)

public:
    void Check(std::string item, std::string variant);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void LoadFinished(Player* player, bool firstLoad);
    void ShowQueued(Engine::Ref<IRoom> room, std::vector<Item> found);
    void StopListening(IRoom& room);
    /// Takes over the presentation of the milestone the room pays next, or gives it back.
    void Present(bool taken);

    /// Each listened room's finished stages at its last pick (or at the load).
    std::unordered_map<const IRoom*, int32_t> heardCount;
    /// The room's callback for the milestone this window presents.
    std::function<void()> whenCollected;
    /// The window that presents the rooms' milestones now.
    static inline UIDoubleRoomReward* presenter = nullptr;
};

}  // namespace Dravik
