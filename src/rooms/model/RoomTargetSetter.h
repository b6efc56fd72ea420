#pragma once
// Marks what the next stages of the room in the background cost as the player's item targets.
#include <set>
#include <string>

#include "items/targets/AbstractTargetsSetter.h"

namespace Dravik {

class IRoom;
class InteriorView;

/// Follows the background room and the picks. With no room in the background (before one is first set, or after a
/// load cleared it) the set of targets is empty.
class RoomTargetSetter : public AbstractTargetsSetter {
    DESCRIBED(RoomTargetSetter, AbstractTargetsSetter)

public:
    void Init() override;
    void DeInit() override;
    bool Contains(const ItemData& item) override;
    void RoomWasView(IRoom* room, InteriorView* view);
    void Refresh();
    void Refresh(IRoom* room, std::string item, std::string variant);

private:
    std::set<int32_t> _items;
};

/// The statistics of the rooms: first openings, unlocked and picked looks, milestone rewards.
namespace Rooms {
class AdEvents {
public:
    /// Once per launch, after the first scene has loaded; never undone.
    static void SubscribeEvents();
};
}  // namespace Rooms

}  // namespace Dravik
