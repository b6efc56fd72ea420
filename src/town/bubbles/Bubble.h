#pragma once
// One indicator over an object in the town: an icon, a fill or a text inside a bubble group.
#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Dravik {

class BubbleGroup;

/// Shows itself, hides itself with the template's "Hide" animation when it has one (else at once), and tells its
/// group when it is shown, hidden and removed. A bubble told to hide deactivates itself again when other code
/// activates it; only Show brings it back.
class Bubble : public Engine::Component {
    DESCRIBED(Bubble, Engine::Component)

public:
    static constexpr const char* aHide = "Hide";
    static uint32_t aHideHash();

    /// The tilt along the group's arc, in degrees; the base class has none.
    virtual float Rotation() const { return 0; }
    virtual void Rotation(float /*degrees*/) {}
    void Show();
    /// The running hide routine, or an idle handle when the bubble went at once.
    virtual Engine::RoutineHandle Hide();
    /// Its group's RemoveBubble for this bubble.
    Engine::RoutineHandle Remove(float delay = 0, bool updatePositions = true);
    /// Moves to a place in the group over a second, overshooting a little; when the bubble is hidden meanwhile it
    /// is put there at once.
    void GlideTo(Engine::Vec2 position, float angle);
    /// Puts the bubble at its place and tilt now, ending a glide.
    void PlaceAt(Engine::Vec2 position, float angle);

    BubbleGroup* Owner() const { return owner.Get(); }
    void Owner(BubbleGroup* group);
    bool IsHidden() const { return isHidden; }
    int GotHideAnimation() const { return gotHideAnimation; }

    Engine::Event<> OnShow;
    Engine::Event<> OnHide;
    Engine::Event<> OnRemove;
    Engine::Ref<Engine::Animator> animations;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Routine HideRoutine(Engine::Ref<Bubble> bubble);
    static Engine::Routine Glide(Engine::Ref<Bubble> bubble, Engine::Vec3 start, float startAngle);

    bool isHidden = false;
    Engine::Ref<BubbleGroup> owner;
    int gotHideAnimation = 0;
    Engine::RoutineHandle glide;
    bool gliding = false;
    Engine::Vec2 glideTarget{0};
    float glideAngle = 0;
};

}  // namespace Dravik
