/*
 * Keeps the set of item ids that the next stages of the background room cost, and reports room
 * events to the statistics. The set is rebuilt whole when a room is viewed or a look is picked,
 * and Contains only reads the result of the last rebuild. Init and DeInit must name the same
 * handlers, or a listener would stay behind. The statistics listeners belong to one key instead of
 * an object.
 */
#include "rooms/model/RoomTargetSetter.h"

#include "base/Describe.h"
#include "items/definitions/ItemData.h"
#include "rooms/model/InteriorController.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"
#include "statistics/Statistics.h"

namespace Dravik {

DESCRIBE(RoomTargetSetter)
void RoomTargetSetter::Describe(Engine::Type<RoomTargetSetter>&) {}

void RoomTargetSetter::Init() {
    InteriorViewController::OnRoomWasView.Add(this, &RoomTargetSetter::RoomWasView);
    // Refresh is overloaded, so the cast picks the version with three parameters; DeInit needs the
    // same cast to remove that very handler.
    InteriorController::OnVariantPicked.Add(
        this, static_cast<void (RoomTargetSetter::*)(IRoom*, std::string, std::string)>(&RoomTargetSetter::Refresh));
}

void RoomTargetSetter::DeInit() {
    InteriorViewController::OnRoomWasView.Remove(this, &RoomTargetSetter::RoomWasView);
    InteriorController::OnVariantPicked.Remove(
        this, static_cast<void (RoomTargetSetter::*)(IRoom*, std::string, std::string)>(&RoomTargetSetter::Refresh));
}

bool RoomTargetSetter::Contains(const ItemData& item) { return _items.contains(item.ID()); }

// Viewing a room rebuilds the set but does not raise onTargetsChanged; a pick does both.
void RoomTargetSetter::RoomWasView(IRoom*, InteriorView*) { Refresh(); }

void RoomTargetSetter::Refresh() {
    // Cleared before the check for a room, so that without one the old targets do not linger.
    _items.clear();
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* room = background ? background->CurrentRoom() : nullptr;
    if (!room) return;
    // Only ids are kept: two stages that both cost item 7, in whatever amounts, leave a single 7.
    for (const RoomStage* stage : room->GetNextSteps())
        for (const Item& price : stage->price) _items.insert(price.id());
}

void RoomTargetSetter::Refresh(IRoom*, std::string, std::string) {
    // The rebuild comes first, so that listeners calling Contains see the new targets.
    Refresh();
    onTargetsChanged.Raise();
}

namespace Rooms {

namespace {
const char* LockTypeName(RoomItemGroup::LockType type) {
    // Whatever is not a video lock is reported as "price".
    return type == RoomItemGroup::LockType::video ? "video" : "price";
}
}  // namespace

void AdEvents::SubscribeEvents() {
    // The same key adds and removes the listeners, which is what lets a repeated call find the
    // earlier ones.
    const Engine::Key owner("Rooms::AdEvents");
    // A second subscription replaces the first.
    InteriorController::OnRoomFirstOpen.RemoveAll(owner);
    InteriorController::OnVariantUnlocked.RemoveAll(owner);
    InteriorController::OnVariantPicked.RemoveAll(owner);
    InteriorController::OnRoomCollectReward.RemoveAll(owner);
    InteriorController::OnRoomFirstOpen.Add(owner, [](IRoom* room) {
        Statistics::SetEvent("ROOM_OPEN_FIRST", std::vector<std::string>{room ? room->Data().Name() : ""});
    });
    InteriorController::OnVariantUnlocked.Add(
        owner, [](IRoom* room, std::string item, std::string variant, RoomItemGroup::LockType type) {
            // Room "hall", item "sofa", look "red" and a video lock give "hall_sofa_red_video";
            // without a room the text starts with the underscore.
            Statistics::SetEvent("ROOM_UNLOCK",
                                 std::vector<std::string>{fmt::format("{}_{}_{}_{}", room ? room->Data().Name() : "",
                                                                      item, variant, LockTypeName(type))});
        });
    InteriorController::OnVariantPicked.Add(owner, [](IRoom* room, std::string item, std::string variant) {
        Statistics::SetEvent("ROOM_PICK",
                             std::vector<std::string>{(room ? room->Data().Name() : "") + "_" + item + "_" + variant});
    });
    InteriorController::OnRoomCollectReward.Add(
        owner, [](IRoom* room, std::vector<Item>, std::function<void()>, int32_t number) {
            // Rewards numbered 1 to 3 are reported, as ROOM_GIFT_1 to ROOM_GIFT_3; other numbers
            // are dropped.
            if (number < 1 || number > 3) return;
            Statistics::SetEvent(fmt::format("ROOM_GIFT_{}", number),
                                 std::vector<std::string>{room ? room->Data().Name() : ""});
        });
}

}  // namespace Rooms

}  // namespace Dravik
