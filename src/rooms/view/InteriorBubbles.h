#pragma once
// The step bubbles of a room view: one button per stage the player can take next (or redo), at its group's place.
#include <functional>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "windows/buttons/SimpleButtons.h"

namespace Engine {
class Animator;
}

namespace Dravik {

class GUIList;
class IRoom;
struct RoomStage;

/// An image button whose animator plays "active" for a stage still to do and "off" for a finished one.
class AnimatedButton : public SimpleImageButton {
    DESCRIBED(AnimatedButton, SimpleImageButton)

public:
    using SimpleImageButton::Init;
    void Init(std::function<void()> onClick, const Engine::SpriteHandle& image, bool animated);

    Engine::Ref<Engine::Animator> animator;
};

/// Offers a room's steps as bubbles, one after another; a tap raises `OnOfferVariantSelect`, which does nothing
/// without a listener.
class InteriorBubbles : public Engine::Component {
    DESCRIBED(InteriorBubbles, Engine::Component)

public:
    /// The repeatable steps when `repeat`, else the next ones.
    void OfferSteps(IRoom* room, bool repeat);
    void OfferSteps(IRoom* room, std::vector<const RoomStage*> stepList, bool repeat);
    void HideSteps();
    GUIList* StepButtons() const { return stepButtons.Get(); }
    bool IsRepeatModeShow() const { return isRepeatModeShow; }
    /// Seconds between two bubbles appearing.
    static float BubblePause(size_t steps) { return steps < 5 ? 0.15f : 0.6f / static_cast<float>(steps); }

    Engine::Ref<GUIList> stepButtons;
    Engine::RoutineHandle StepLoading;
    Engine::Event<IRoom*, const RoomStage*> OnOfferVariantSelect;
    Engine::Event<> OnBubblesShow;
    /// Whether a step can be completed now; unset, every bubble takes the plain look.
    std::function<bool(const RoomStage&)> OnCanBeCompleted;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Routine OfferStepsAnimated(Engine::Ref<InteriorBubbles> self, IRoom* room,
                                              std::shared_ptr<Engine::LifeToken> life,
                                              std::vector<const RoomStage*> stepList, bool repeat);
    bool isRepeatModeShow = false;
};

}  // namespace Dravik
