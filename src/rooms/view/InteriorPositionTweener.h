#pragma once
// Brings a room view's chosen stage into sight: by gliding the content's anchor, or by scrolling it.
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollRect;
}

namespace Dravik {

class IRoom;
class InteriorBubbles;
class InteriorView;
class TweenAnchor;
struct RoomStage;

/// Sits on the room content's rectangle. A room whose table group scrolls moves by the scroll view, aiming at the
/// normalised point that puts the group's bubble in the middle of the screen; on an axis where the room is exactly
/// as large as the screen there is nothing to scroll and the point stays centred.
class InteriorPositionTweener : public Engine::Component {
    DESCRIBED(InteriorPositionTweener, Engine::Component)

public:
    static constexpr Engine::Vec2 defaultAnchor{0.5f, 0.5f};

    void RepositionCamera(Engine::Vec2 newPosition);
    void OnOfferVariantSelect(IRoom* room, const RoomStage* stage);
    void ResetPosition();
    void DelayResetPosition();
    void HardResetPosition();
    /// The normalised scroll target of a bubble at `bubbleNode`, for a room of size `room` on a screen of `screen`.
    static Engine::Vec2 ScrollTarget(Engine::Vec2 bubbleNode, Engine::Vec2 screen, Engine::Vec2 room);
    bool UseScrollerMode() const { return useScrollerMode; }
    Engine::Vec2 ScrollerTarget() const { return scrollerTarget; }

    Engine::Ref<TweenAnchor> tweener;
    Engine::Ref<Engine::ScrollRect> scroller;
    Engine::Ref<InteriorView> interiorView;
    Engine::Ref<InteriorBubbles> bubbles;
    bool useScrollerMode = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRoomLoad();
    static Engine::Routine MoveScroller(Engine::Ref<InteriorPositionTweener> self);

    Engine::RoutineHandle cMove;
    Engine::Vec2 scrollerTarget{0.5f, 0.5f};
};

}  // namespace Dravik
