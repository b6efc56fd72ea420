#pragma once
// The shipped content and player, with the two small rooms of tests/rooms/data in place of the shipped room table:
// the parlour (open; debris, a table in two levels with a video and a priced look, a lamp after the table) and
// the locked cellar.
#include <filesystem>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/Room.h"
#include "rooms/model/RoomData.h"
#include "rooms/view/InteriorAtlas.h"
#include "rooms/view/InteriorViewController.h"

namespace RoomsTesting {

inline std::filesystem::path RoomsData() { return std::filesystem::path(MENDWICK_TESTS_DIR) / "rooms" / "data"; }

class RoomsFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override {
        ResetRooms();
        PlayerTesting::UseShippedContent({RoomsData()});
    }
    void TearDown() override {
        ItemsTesting::PlayerItemsFixture::TearDown();
        ResetRooms();
    }
    static void ResetRooms() {
        Dravik::InteriorController::OnVariantUnlocked.Clear();
        Dravik::InteriorController::OnVariantPicked.Clear();
        Dravik::InteriorController::OnRoomCollectReward.Clear();
        Dravik::InteriorController::OnRoomFirstOpen.Clear();
        Dravik::InteriorController::OnNotEnoughMoney.Clear();
        Dravik::InteriorViewController::ResetStatics();
        Dravik::InteriorAtlas::ResetStatics();
        Dravik::Room::OnCollectReward = nullptr;
    }

    Dravik::InteriorController& Controller() { return *Dravik::InteriorController::Current(); }
    Dravik::Room& Parlour() { return dynamic_cast<Dravik::Room&>(*Controller().GetRoomByName("parlour")); }
    Dravik::Room& Cellar() { return dynamic_cast<Dravik::Room&>(*Controller().GetRoomByName("cellar")); }
    /// The room's stage of that group and level.
    static const Dravik::RoomStage& Stage(const Dravik::IRoom& room, const std::string& name, int level) {
        for (const Dravik::RoomStage& stage : room.Data().stages)
            if (stage.name == name && stage.level == level) return stage;
        throw std::runtime_error("no stage " + name);
    }
    /// The names of the stages, "table 2".
    static std::vector<std::string> Names(const std::vector<const Dravik::RoomStage*>& stages) {
        std::vector<std::string> names;
        for (const auto* stage : stages) names.push_back(stage->name + " " + std::to_string(stage->level));
        return names;
    }
    /// The parlour cleared and its table mended.
    void FinishFirstTwo() {
        Parlour().PickVariantInStage(Stage(Parlour(), "debris", 1), "");
        Parlour().PickVariantInStage(Stage(Parlour(), "table", 1), "");
    }
    /// The section "room" as a restart would store it.
    Dravik::JsonObject Saved() { return *Controller().Serialize(); }
};

}  // namespace RoomsTesting
