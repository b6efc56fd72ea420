#pragma once
// The progress condition over the inn's rooms that an errand can wait on.
#include <string>
#include <vector>

#include "core/conditions/ConditionSerializable.h"

namespace Dravik {

class IRoom;
class RoomData;

/// Holds once every stage of each room of `rooms` is finished; its progress counts the finished stages of all of
/// them against their total, so an errand shows how far the rooms are. It keeps nothing in the save: the rooms
/// hold their own progress. A room the player does not have counts as no stage finished.
class ConditionRoomsFinished : public ConditionProgressable {
    DESCRIBED(ConditionRoomsFinished, ConditionProgressable)

public:
    std::vector<std::string> GetLocalizationParams() const override;

    std::vector<RoomData*> rooms;

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    void Count();
    void Picked(IRoom* room, std::string item, std::string variant);
};

}  // namespace Dravik
