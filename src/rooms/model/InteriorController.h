#pragma once
// The player's rooms: one progress per room of the table, saved as the section "room", and the static room events.
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "items/PlayerItems.h"
#include "player/PlayerStored.h"
#include "rooms/model/Room.h"

namespace Dravik {

/// Owns one `Room` per entry of the room table, keyed by its id in table order, saves each under its asset name and
/// tells the items how much of each item the unfinished stages of unlocked rooms still cost. A saved room that the
/// table no longer has is ignored; a saved room that is not an object fails the section's reading.
class InteriorController : public PlayerStored<InteriorController>, public PlayerItems::IItemRequester {
    DESCRIBED(InteriorController, PlayerStored<InteriorController>)

public:
    using RoomList = std::vector<std::pair<int32_t, std::shared_ptr<IRoom>>>;

    const RoomList& Rooms() const { return rooms; }
    /// The owning player's level is at least `level`.
    bool Availiable() const;
    IRoom* GetRoomByRoomData(const RoomData* data) const;
    IRoom* GetRoomByName(const std::string& name) const;
    /// The first room (of the list, or of all) whose next steps hold a stage whose whole price the current player
    /// holds.
    IRoom* GetRoomWithCompletableAction(const std::vector<IRoom*>* list = nullptr) const;
    /// The first room whose milestone at its finished count is due.
    IRoom* GetRoomWithPresent(const std::vector<IRoom*>* list = nullptr) const;
    IRoom* GetUncompletedRoom(const std::vector<IRoom*>* list = nullptr) const;

    Engine::Event<>& OnUpdate() override { return onUpdate; }
    double GetItemRequested(int32_t id) override;
    /// Sums the prices of every unfinished stage of every unlocked room, whatever order they were finished in.
    void RefreshItemRequested();

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    void OnActivated() override;
    void OnDeactivated() override;

    int32_t level = 7;

    static inline Engine::Event<IRoom*, std::string, std::string, RoomItemGroup::LockType> OnVariantUnlocked;
    /// Raised only when an item's look really changed.
    static inline Engine::Event<IRoom*, std::string, std::string> OnVariantPicked;
    static inline Engine::Event<IRoom*, std::vector<Item>, std::function<void()>, int32_t> OnRoomCollectReward;
    static inline Engine::Event<IRoom*> OnRoomFirstOpen;
    static inline Engine::Event<> OnNotEnoughMoney;

private:
    std::vector<IRoom*> AllRooms() const;
    void Picked(IRoom* room, std::string item, std::string variant);

    RoomList rooms;
    std::unordered_map<int32_t, double> requestedCache;
    Engine::Event<> onUpdate;
};

}  // namespace Dravik
