#pragma once
// The room shown behind the room screens: chosen at the player's load, remembered in "room_ctrl", drawn by its view.
#include <memory>
#include <optional>

#include "base/Ref.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Component.h"

namespace Dravik {

class IRoom;
class InteriorBubbles;
class InteriorController;
class InteriorView;
class Player;
class RoomEffectsSpawner;

/// One per scene. Without a saved room, the player's load takes the room with work to show (`RoomToShow`); a saved
/// name the table no longer has is the same as none. A save while no room is set writes no section.
class RoomBackgroundController : public Engine::Component {
    DESCRIBED(RoomBackgroundController, Engine::Component)

public:
    static constexpr const char* SectionKey = "room_ctrl";

    static RoomBackgroundController* Instance() { return _instance.Get(); }
    InteriorView* RoomView() const { return roomView.Get(); }
    InteriorBubbles* Bubbles() const { return bubbles.Get(); }
    IRoom* CurrentRoom() const;
    /// The first open room with stages left, else the first open room, else the table's first: a locked room has
    /// nothing to show.
    static IRoom* RoomToShow(const InteriorController& rooms);

    void SetRoom(IRoom* room);
    void ShowBubbles() { ShowBubbles(false); }
    void ShowBubbles(bool repeat);

    std::optional<JsonValue> Serialize(Player& player) const;
    static void Deserialize(Player& player, const JsonValue* json);

    Engine::Ref<InteriorView> roomView;
    Engine::Ref<InteriorBubbles> bubbles;
    Engine::Ref<RoomEffectsSpawner> _effectsSpawner;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPlayerLoaded(Player* player, bool success);
    void OnRoomLoaded(IRoom* room, InteriorView* view);
    void BubbleShowModeChange(bool show);

    static inline Engine::Ref<RoomBackgroundController> _instance;
    IRoom* _currentRoom = nullptr;
    std::shared_ptr<Engine::LifeToken> roomLife;
};

}  // namespace Dravik
