/*
 * Watches unfinished rooms and queues the doubled-reward window when a pick brings a room's
 * finished count to one that has a reward. LoadFinished subscribes and records the counts, Check
 * compares against them and queues ShowQueued, and OnClose calls the function the room handed
 * over. Meanwhile the static hook Room::OnCollectReward belongs to this window, and the static
 * presenter records that ownership.
 */
#include "rooms/ui/UIDoubleRoomReward.h"

#include <memory>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "gui/windows/QueueConditionWindows.h"
#include "player/Player.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/Room.h"
#include "rooms/model/RoomData.h"
#include "rooms/view/RoomBackgroundController.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

DESCRIBE(UIDoubleRoomReward)
void UIDoubleRoomReward::Describe(Engine::Type<UIDoubleRoomReward>&) {}

void UIDoubleRoomReward::OnCreate() {
    UIDoubleRewardByItem::OnCreate();
    Player::OnLoadFinished.Add(this, &UIDoubleRoomReward::LoadFinished);
}

void UIDoubleRoomReward::OnDestroy() {
    // Leaves the shared hook alone if another window has taken it over since.
    Present(false);
    Player::OnLoadFinished.Remove(this, &UIDoubleRoomReward::LoadFinished);
    if (InteriorController* rooms = InteriorController::Current())
        for (const auto& entry : rooms->Rooms())
            if (entry.second) StopListening(*entry.second);
    UIDoubleRewardByItem::OnDestroy();
}

void UIDoubleRoomReward::StopListening(IRoom& room) {
    room.OnVariantPicked().RemoveAll(Engine::Key(this));
    heardCount.erase(&room);
}

void UIDoubleRoomReward::LoadFinished(Player*, bool) {
    // Unsubscribes on the first call, so Check is not added to the same room a second time by this
    // handler.
    Player::OnLoadFinished.Remove(this, &UIDoubleRoomReward::LoadFinished);
    InteriorController* rooms = InteriorController::Current();
    if (!rooms) return;
    for (const auto& entry : rooms->Rooms()) {
        IRoom* room = entry.second.get();
        // A room with nothing left to finish can reach no further count: of 5 stages, 5 finished
        // is skipped and 4 is listened to.
        if (!room || room->GetFinishedCount() >= static_cast<int32_t>(room->Data().stages.size())) continue;
        heardCount[room] = room->GetFinishedCount();
        room->OnVariantPicked().Add(this, &UIDoubleRoomReward::Check);
    }
}

void UIDoubleRoomReward::Check(std::string, std::string) {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    // The event carries only two strings and no room, so the room is taken from the background.
    IRoom* room = background ? background->CurrentRoom() : nullptr;
    if (!room) return;
    // A look swapped in a stage already finished pays nothing: only a pick that finishes a stage can reach a
    // milestone's reward.
    const int32_t finished = room->GetFinishedCount();
    if (auto heard = heardCount.find(room); heard != heardCount.end()) {
        // With 3 recorded, a swap that leaves 3 returns here, while a finished stage gives 4,
        // which is recorded and looked up. The record moves even when 4 has no reward.
        if (finished <= heard->second) return;
        heard->second = finished;
    }
    const std::vector<Item>* found = room->Data().GetReward(finished);
    if (!found) return;
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    // The call runs after a wait, so it holds the window and room by Ref and owns a copy of the
    // reward list.
    Delay::CallInQueueLate(
        [self = Engine::Ref<UIDoubleRoomReward>(this), shown = Engine::Ref<IRoom>(room), reward = *found] {
            if (self) self->ShowQueued(shown, reward);
        },
        Delay::EntryOwner(&GetNode()), 1, conditions);
    // The hook is taken now and not when the window shows, so that what the room pays during the
    // wait is already presented here.
    Present(true);
}

// The latest taker replaces the hook. The presenter test keeps an earlier window that closes
// afterwards from clearing a hook it no longer owns.
void UIDoubleRoomReward::Present(bool taken) {
    if (taken) {
        presenter = this;
        Room::OnCollectReward = [self = Engine::Ref<UIDoubleRoomReward>(this)](const std::vector<Item>&,
                                                                               std::function<void()> collected) {
            if (self) self->whenCollected = std::move(collected);
        };
    } else if (presenter == this) {
        presenter = nullptr;
        Room::OnCollectReward = nullptr;
    }
}

void UIDoubleRoomReward::OnClose() {
    UIDoubleRewardByItem::OnClose();
    Present(false);
    // The member is emptied before the call, so the callback runs once even if it leads back here,
    // and a new callback stored during the call is not wiped.
    std::function<void()> collected = std::move(whenCollected);
    whenCollected = nullptr;
    if (collected) collected();
}

void UIDoubleRoomReward::ShowQueued(Engine::Ref<IRoom> room, std::vector<Item> found) {
    if (!room) return;
    StopListening(*room);
    // Another stage may have been finished meanwhile; its count may have no reward of its own.
    const std::vector<Item>* now = room->Data().GetReward(room->GetFinishedCount());
    std::vector<Item> shown = now ? *now : std::move(found);
    Show(std::move(shown), uiMode);
}

}  // namespace Dravik
