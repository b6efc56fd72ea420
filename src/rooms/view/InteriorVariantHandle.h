#pragma once
// Shows on a room view what a stage would look like in the chosen look, before the player pays.
#include <memory>
#include <string>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

class IRoom;
class InteriorView;
struct RoomStage;

/// Follows the room its view has loaded, and none while the view loads another (a running preview stops then). A
/// selected look first brings the real progress back (a redraw), then lets the stage's items appear one after
/// another and stay highlighted; a cleared selection redraws the progress. At most one preview runs; a new selection
/// stops the running one.
class InteriorVariantHandle : public Engine::Component {
    DESCRIBED(InteriorVariantHandle, Engine::Component)

public:
    void OnUpdateVariant(const RoomStage* stage, std::string variant);
    void OnUpdateVariantOfItem(std::string item, std::string variant);
    void OnRoomDrawn(IRoom* room);
    void EndLoadRoom();
    bool IsPreviewing() const;

    Engine::Ref<InteriorView> _interiorView;
    bool _autoUpdateSelectedObject = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IRoom* Room() const;
    void Follow(IRoom* room);
    void Unfollow();
    static Engine::Routine DrawPreviewAnimated(Engine::Ref<InteriorVariantHandle> self, const RoomStage* stage,
                                               std::string variant);

    Engine::RoutineHandle PreviewRoutine;
    IRoom* _currentRoom = nullptr;
    std::shared_ptr<Engine::LifeToken> roomLife;
    bool isDrawnSemaphor = false;
};

}  // namespace Dravik
