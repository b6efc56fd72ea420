#pragma once
// Small components beside a room view: the loading cover, the skipping of follow-up stages and the stage sounds.
#include <memory>
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class IRoom;
class InteriorView;
class ModeSwitcher;
class UIInteriorControlPanel;
struct RoomStage;

/// Covers its view while a room loads. A load that ends in an error keeps it shown.
class LoadingRoomScreen : public Engine::Component {
    DESCRIBED(LoadingRoomScreen, Engine::Component)

public:
    enum class Mode : uint8_t { Show = 0, Hide = 1 };

    void Show();
    void Hide();
    Mode mode() const;
    void mode(Mode value);

    Engine::Ref<ModeSwitcher> _modeSwitcher;
    Engine::Ref<InteriorView> owner;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Completes a skippable stage by itself once the stage it follows is done: the selection of a look for that stage
/// stores it, and the panel's close picks it only when that stage is complete, or, paid with a delayed look, once
/// it completes. The stored stage is dropped after its pick and whenever a room loads, so it never completes
/// without its prerequisite nor in a room that lacks it.
class SkippableInteriorController : public Engine::Component {
    DESCRIBED(SkippableInteriorController, Engine::Component)

public:
    void OnRoomLoaded();
    void OnStageComplete(const RoomStage* stage, std::string name);
    void OnCompleteOurStage();
    const RoomStage* StoredStage() const { return completeStageOnPick; }

    Engine::Ref<InteriorView> View;
    Engine::Ref<UIInteriorControlPanel> ViewUIController;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IRoom* Room() const;
    void OnItemPicked(std::string item, std::string variant);
    void Forget();
    void PickStored();

    IRoom* _room = nullptr;
    std::shared_ptr<Engine::LifeToken> roomLife;
    const RoomStage* completeStageOnPick = nullptr;
    /// The selected stage that stored `completeStageOnPick`.
    const RoomStage* storedBy = nullptr;
    bool waitingForDelayedLook = false;
};

/// Plays a completed stage's sound.
class SoundInteriorController : public Engine::Component {
    DESCRIBED(SoundInteriorController, Engine::Component)

public:
    void OnStageComplete(IRoom* room, const RoomStage* stage);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dravik
