#pragma once
// The doubled-reward window of a room's milestone.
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
/// meanwhile to one without a reward, the reward that was found at the pick is shown.
class UIDoubleRoomReward : public UIDoubleRewardByItem {
    DESCRIBED(UIDoubleRoomReward, UIDoubleRewardByItem)

public:
    void Check(std::string item, std::string variant);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadFinished(Player* player, bool firstLoad);
    void ShowQueued(Engine::Ref<IRoom> room, std::vector<Item> found);
    void StopListening(IRoom& room);

    /// Each listened room's finished stages at its last pick (or at the load).
    std::unordered_map<const IRoom*, int32_t> heardCount;
};

}  // namespace Dravik
