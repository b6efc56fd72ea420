/*
 * Builds one player's rooms from the room table on activation, restores and saves their progress,
 * and searches them in table order. Deserialize fills the rooms that OnActivated created and adds
 * none itself, so activation has to come first. The sums in requestedCache are derived from the
 * rooms' looks, so they are rebuilt in full after a saved section is read, when the current
 * player's rooms are activated and whenever a look is picked; onUpdate then tells the listeners.
 */
#include "rooms/model/InteriorController.h"

#include <stdexcept>

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(InteriorController)
void InteriorController::Describe(Engine::Type<InteriorController>& type) {
    DeclareNames(type.Info(), "room", "Interiors");
    type.Field("level", &InteriorController::level);
}

// With the default level of 7 a player at level 6 gets false and one at 7 gets true; without a
// player the answer is false.
bool InteriorController::Availiable() const { return Player && Player->level() >= level; }

IRoom* InteriorController::GetRoomByRoomData(const RoomData* data) const {
    if (!data) return nullptr;
    for (const auto& [id, room] : rooms)
        if (id == data->ID()) return room.get();
    return nullptr;
}

IRoom* InteriorController::GetRoomByName(const std::string& name) const {
    RoomDatabase* table = RoomDatabase::Instance();
    return table ? GetRoomByRoomData(table->GetByName(name)) : nullptr;
}

std::vector<IRoom*> InteriorController::AllRooms() const {
    std::vector<IRoom*> all;
    all.reserve(rooms.size());
    for (const auto& entry : rooms) all.push_back(entry.second.get());
    return all;
}

IRoom* InteriorController::GetRoomWithCompletableAction(const std::vector<IRoom*>* list) const {
    PlayerItems* wallet = PlayerItems::Current();
    if (!wallet) return nullptr;
    // The conditional yields a temporary vector, a copy when a list was passed, and the range loop
    // keeps it alive until it ends. The first match in list order wins.
    for (IRoom* room : list ? *list : AllRooms()) {
        if (!room) continue;
        for (const RoomStage* stage : room->GetNextSteps())
            if (wallet->CanRemoveItems(&stage->price)) return room;
    }
    return nullptr;
}

IRoom* InteriorController::GetRoomWithPresent(const std::vector<IRoom*>* list) const {
    for (IRoom* room : list ? *list : AllRooms()) {
        if (!room) continue;
        const int32_t finished = room->GetFinishedCount();
        if (room->Data().GetReward(finished) && !room->RewardCollected(finished)) return room;
    }
    return nullptr;
}

IRoom* InteriorController::GetUncompletedRoom(const std::vector<IRoom*>* list) const {
    for (IRoom* room : list ? *list : AllRooms())
        if (room && room->GetFinishedCount() < static_cast<int32_t>(room->Data().stages.size())) return room;
    return nullptr;
}

double InteriorController::GetItemRequested(int32_t id) {
    // A lookup with find keeps questions about unrequested items from adding entries to the cache.
    auto found = requestedCache.find(id);
    return found == requestedCache.end() ? 0 : found->second;
}

void InteriorController::RefreshItemRequested() {
    // Without the clear every refresh would add to the previous sums. Two unfinished stages asking
    // 5 and 10 of one item give 15.
    requestedCache.clear();
    for (const auto& [id, room] : rooms) {
        if (!room->IsUnlock()) continue;
        for (const RoomStage& stage : room->Data().stages) {
            if (room->StepComplete(stage)) continue;
            for (const Item& price : stage.price) requestedCache[price.id()] += price.Count();
        }
    }
    onUpdate.Raise();
}

// A new look can finish a stage, whose price must then leave the sums. The arguments do not matter
// because everything is summed again.
void InteriorController::Picked(IRoom*, std::string, std::string) { RefreshItemRequested(); }

std::optional<JsonObject> InteriorController::Serialize() {
    JsonObject section;
    for (const auto& [id, room] : rooms)
        if (auto* stored = dynamic_cast<Room*>(room.get())) section.Set(room->Data().Name(), stored->Serialize());
    return section;
}

void InteriorController::Deserialize(const JsonObject* data) {
    // Rooms without an entry in the section are never visited below, so all of them are reset
    // first.
    for (const auto& entry : rooms) entry.second->ToDefaultState();
    if (!data) return;
    for (const auto& [key, value] : *data) {
        if (value.IsNull()) continue;
        for (const auto& [id, room] : rooms) {
            if (room->Data().Name() != key) continue;
            if (!value.IsObject()) throw std::runtime_error(fmt::format("Room {}: the save is not an object", key));
            if (auto* stored = dynamic_cast<Room*>(room.get())) stored->Deserialize(&value.AsObject());
            break;
        }
    }
    RefreshItemRequested();
}

void InteriorController::OnActivated() {
    rooms.clear();
    if (RoomDatabase* table = RoomDatabase::Instance()) {
        rooms.reserve(table->Count());
        for (RoomData* data : table->TypedEntries())
            if (data) rooms.emplace_back(data->ID(), std::make_shared<Room>(this, data));
    }
    if (Player && Player->IsCurrent()) {
        // Removing first keeps a repeated activation from subscribing twice. The event is static
        // and shared by all controllers, so only the current player's controller listens.
        OnVariantPicked.Remove(this, &InteriorController::Picked);
        OnVariantPicked.Add(this, &InteriorController::Picked);
        RefreshItemRequested();
    }
}

void InteriorController::OnDeactivated() {
    OnVariantPicked.Remove(this, &InteriorController::Picked);
    // Raw pointers returned by the getters end here, unless someone holds a copy of the room's
    // shared pointer.
    rooms.clear();
}

}  // namespace Dravik
