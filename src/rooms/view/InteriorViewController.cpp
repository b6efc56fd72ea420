#include "rooms/view/InteriorViewController.h"

#include <memory>

#include "core/queue/Delay.h"
#include "rooms/model/Room.h"

namespace Dravik {

void InteriorViewController::CallDrawRoom(IRoom* room, const RoomStage* stage) {
    // The room is a shared object of the player's rooms; the pass holds it only as long as the room lives.
    std::shared_ptr<Engine::LifeToken> life = room ? room->Life() : nullptr;
    Delay::CallInQueueLate(
        [room, stage, life] {
            if (room && (!life || !life->alive)) return;
            OnDrawRoomProgress.Raise(room);
            OnRoomDrawn.Raise(room);
            if (stage) OnStageComplete.Raise(room, stage);
        },
        Delay::EntryOwner("[InteriorViewController]"), 0, std::make_shared<Delay::ConditionSet>(),
        Delay::Priority::Normal);
}

void InteriorViewController::BubbleShow(bool value) {
    if (value == bubbleShow) return;
    bubbleShow = value;
    OnBubbleShowModeChange.Raise(value);
}

void InteriorViewController::ResetStatics() {
    OnRoomWasView.Clear();
    OnStageComplete.Clear();
    OnDrawRoomProgress.Clear();
    OnRoomDrawn.Clear();
    OnBubbleShowModeChange.Clear();
    bubbleShow = true;
}

}  // namespace Dravik
