#pragma once
// Draws one room: its atlas set, one slot object per sprite slot, and every item in the look the progress holds.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "rooms/model/Room.h"
#include "rooms/view/InteriorViewSlot.h"

namespace Engine {
class Node;
}

namespace Dravik {

class ModeSwitcher;
class RoomSpriteAtlas;
class SimplePool;
class UIValueSlider;

/// A room drawn in a scene. A load asks for the room's atlases, makes the slots five a frame from the pool (a slot
/// made once serves every later room that has a part of its name) and draws the progress through the drawing hub; it
/// ends once its own room is drawn. A part whose sprite or slot is missing is not drawn; an atlas set with an error
/// ends the load in `Error`.
class InteriorView : public Engine::Component {
    DESCRIBED(InteriorView, Engine::Component)

public:
    enum class LoadState : uint8_t { Ready = 0, Locked = 1, AtlasLoading = 2, PartLoading = 3, Error = 4 };

    void LoadRoom(IRoom* room, std::function<void(bool)> loadCallback);
    /// An empty variant hides the item.
    void SetItem(const std::string& item, const std::string& variant, bool preview);
    /// Shows the item with its appearance effect; answers the effect's seconds, 0 without one.
    float AnimateItem(const std::string& item, const std::string& variant);
    void DisableItem(const std::string& item);
    std::vector<ItemPart> GetItemParts(const std::string& item, const std::string& variant) const;
    void DrawRoomProgress(IRoom* room);

    /// The room once its load has finished; none while one runs.
    IRoom* CurrentLoadRoom() const;
    const std::unordered_map<std::string, IInteriorViewSlot*>& Parts() const { return parts; }
    Engine::Vec2 SizeRoom() const { return _sizeRoom; }
    float ScrollSpeed() const { return scrollSpeed; }
    Engine::Node& Transform() { return GetNode(); }
    void LoadMode(LoadState state);
    LoadState CurrentLoadState() const { return loadState; }
    RoomSpriteAtlas* Atlas() const { return roomAtlas.get(); }

    Engine::Ref<Engine::Node> root;
    Engine::Ref<SimplePool> partPool;
    Engine::Ref<UIValueSlider> loadSlider;
    bool skipLocked = false;
    Engine::Ref<ModeSwitcher> loadSwitcher;
    float scrollSpeed = 0.2f;

    Engine::Event<> OnRoomLoadBegin;
    Engine::Event<> OnRoomLoad;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IRoom* StoredRoom() const;
    void OnAtlasLoaded(IRoom* room, RoomSpriteAtlas* atlas);
    static Engine::Routine AddPartsRoutine(Engine::Ref<InteriorView> self);
    void AddPart(const RoomSlot& slot);
    void SetIndexInHierarchy(const RoomSlot& slot);
    void EndLoadRoom(IRoom* room);
    void CalculateSize();
    void FinishLoad(bool success);
    void UpdateSlider(double percent);
    void Unhook();

    std::unordered_map<std::string, IInteriorViewSlot*> parts;
    std::vector<Engine::Ref<Engine::Component>> slotObjects;
    IRoom* currentLoadRoom = nullptr;
    std::shared_ptr<Engine::LifeToken> roomLife;
    std::shared_ptr<RoomSpriteAtlas> roomAtlas;
    bool roomIsLoad = false;
    std::function<void(bool)> loadCallback;
    Engine::Vec2 _sizeRoom{0, 0};
    LoadState loadState = LoadState::Ready;
};

}  // namespace Dravik
