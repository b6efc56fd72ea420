/*
 * Keeps one current room for the background and has the view draw it. The room comes either from
 * the saved section, through Deserialize, or from RoomToShow once the player is loaded; both ways
 * end in SetRoom, which stores the name and starts the view's load. When a room has been viewed,
 * OnRoomLoaded moves the effects spawner over to it and offers the step bubbles. The room is held
 * as a raw pointer beside its life token, so readers go through CurrentRoom.
 */
#include "rooms/view/RoomBackgroundController.h"

#include "base/Describe.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "rooms/model/InteriorController.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomEffectsSpawner.h"

namespace Dravik {

DESCRIBE(RoomBackgroundController)
void RoomBackgroundController::Describe(Engine::Type<RoomBackgroundController>& type) {
    type.Field("roomView", &RoomBackgroundController::roomView);
    type.Field("bubbles", &RoomBackgroundController::bubbles);
    type.Field("_effectsSpawner", &RoomBackgroundController::_effectsSpawner);
}

// The pointer does not own the room. Once the token is no longer alive this gives null, and the
// callers below treat that as no room set.
IRoom* RoomBackgroundController::CurrentRoom() const { return roomLife && roomLife->alive ? _currentRoom : nullptr; }

void RoomBackgroundController::OnCreate() {
    // Set before the section is subscribed and read, because Deserialize is static and returns at
    // once when Instance() is null.
    _instance = Engine::Ref<RoomBackgroundController>(this);
    Player::OnLoaded.Add(this, &RoomBackgroundController::OnPlayerLoaded);
    InteriorViewController::OnBubbleShowModeChange.Add(this, &RoomBackgroundController::BubbleShowModeChange);
    // The section stays registered for the run: it answers through whichever controller is live, and keeps the
    // room last shown while none is.
    const bool first = PlayerData::SerializationSubscribe(
        SectionKey,
        [](Player& player) -> std::optional<JsonValue> {
            RoomBackgroundController* live = Instance();
            return live ? live->Serialize(player) : PlayerData::Get(SectionKey, false, &player);
        },
        [](Player& player, const JsonValue* json) { Deserialize(player, json); }, PlayerData::Pass::Default, false);
    // A room screen made again after the player has loaded shows the room the last one showed.
    Player* current = Player::Current();
    if (!first && current && current->IsLoaded()) {
        const std::optional<JsonValue> stored = PlayerData::Get(SectionKey, false, current);
        Deserialize(*current, stored ? &*stored : nullptr);
        // Fills in a room if the stored section gave none; if Deserialize has set one, the call
        // returns at its first check.
        OnPlayerLoaded(current, true);
    }
}

// A room screen first shown after the player has loaded missed that load: without a saved room it takes the one a
// load would have taken.
void RoomBackgroundController::OnStart() {
    Player* current = Player::Current();
    if (current && current->IsLoaded()) OnPlayerLoaded(current, true);
}

void RoomBackgroundController::OnDestroy() {
    Player::OnLoaded.Remove(this, &RoomBackgroundController::OnPlayerLoaded);
    InteriorViewController::OnBubbleShowModeChange.Remove(this, &RoomBackgroundController::BubbleShowModeChange);
    InteriorViewController::OnRoomWasView.Remove(this, &RoomBackgroundController::OnRoomLoaded);
    // A newer controller may have taken the instance over in its own OnCreate, so it is cleared
    // just when it still points here.
    if (_instance.Get() == this) _instance = {};
}

void RoomBackgroundController::SetRoom(IRoom* room) {
    _currentRoom = room;
    roomLife = room ? room->Life() : nullptr;
    // Written at once, in the same shape Serialize gives, so the choice can be read back while no
    // controller is live. A null room leaves the stored name untouched.
    if (room) PlayerData::Set(SectionKey, JsonObject{{"cr", room->Data().Name()}});
    if (roomView) roomView->LoadRoom(room, nullptr);
    InteriorViewController::OnRoomWasView.Add(this, &RoomBackgroundController::OnRoomLoaded);
}

void RoomBackgroundController::ShowBubbles(bool repeat) {
    IRoom* room = CurrentRoom();
    if (room && bubbles) bubbles->OfferSteps(room, repeat);
}

std::optional<JsonValue> RoomBackgroundController::Serialize(Player&) const {
    IRoom* room = CurrentRoom();
    if (!room) return std::nullopt;
    return JsonValue(JsonObject{{"cr", room->Data().Name()}});
}

void RoomBackgroundController::Deserialize(Player& player, const JsonValue* json) {
    RoomBackgroundController* live = Instance();
    if (!live) return;
    // The old room is dropped before the name is read, so a missing section, a non-string name or
    // an unknown room leaves none set, and OnPlayerLoaded can then choose one.
    live->_currentRoom = nullptr;
    live->roomLife.reset();
    const JsonObject* object = json ? json->TryObject() : nullptr;
    const JsonValue* name = object ? object->Find("cr") : nullptr;
    if (!name || !name->IsString()) return;
    RoomDatabase* table = RoomDatabase::Instance();
    RoomData* data = table ? table->GetByName(name->AsString()) : nullptr;
    InteriorController* rooms = InteriorController::Get(&player);
    if (!data || !rooms) return;
    if (IRoom* room = rooms->GetRoomByRoomData(data)) live->SetRoom(room);
}

void RoomBackgroundController::OnPlayerLoaded(Player* player, bool) {
    // A room restored from the save wins over a fresh choice, and loads of a player other than the
    // current one are ignored.
    if (CurrentRoom() || !player || !player->IsCurrent()) return;
    InteriorController* rooms = InteriorController::Get(player);
    if (!rooms) return;
    if (IRoom* room = RoomToShow(*rooms)) SetRoom(room);
}

IRoom* RoomBackgroundController::RoomToShow(const InteriorController& rooms) {
    IRoom* open = nullptr;
    for (const auto& [id, entry] : rooms.Rooms()) {
        IRoom* room = entry.get();
        if (!room || !(room->Data().DefaultUnlock() || room->IsUnlock())) continue;
        // With room A open at 5 of 5 stages and room B open at 2 of 6, A is kept as the fallback
        // and B is returned. An open room with no stages counts as finished, since 0 < 0 is false.
        if (room->GetFinishedCount() < static_cast<int32_t>(room->Data().stages.size())) return room;
        if (!open) open = room;
    }
    if (open) return open;
    RoomDatabase* table = RoomDatabase::Instance();
    return table ? rooms.GetRoomByRoomData(table->First()) : nullptr;
}

void RoomBackgroundController::OnRoomLoaded(IRoom* room, InteriorView*) {
    if (_effectsSpawner) {
        // Goes first because it unsubscribes from the room the spawner still remembers; Initialize
        // overwrites that pointer.
        _effectsSpawner->DeInitialize();
        _effectsSpawner->Initialize(room);
    }
    ShowBubbles(false);
}

void RoomBackgroundController::BubbleShowModeChange(bool show) {
    if (show)
        ShowBubbles(false);
    else if (bubbles)
        bubbles->HideSteps();
}

}  // namespace Dravik
