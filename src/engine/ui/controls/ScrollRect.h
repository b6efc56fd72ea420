#pragma once
// A view that the player drags to move its content inside a viewport. Past the content's edge an elastic view
// stretches with growing resistance and springs back; released with speed it glides on and slows down. Positions
// are in the viewport's local units; without a content or viewport rectangle it does nothing.
#include <optional>

#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

enum class ScrollMovement : uint8_t {
    /// Moves freely past the edges.
    Unrestricted,
    /// Stretches past the edges and springs back.
    Elastic,
    /// Stops at the edges.
    Clamped,
};

/// Where `ScrollRect::ScrollToShow` brings a child.
enum class ScrollPlacement : uint8_t {
    /// The least move that shows it whole.
    Nearest,
    /// Its centre over the viewport's centre.
    Centre,
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    DESCRIBED(ScrollRect, Component)

public:
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// Roughly the seconds an elastic view takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a gliding view keeps after one second.
    float decelerationRate = 0.135f;

    /// Raised with the normalised position when the content moved: at once when the view moves it, by the end of the
    /// frame when something else did.
    Event<Vec2> OnValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* value);
    /// The viewport; the view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value);
    /// Viewport units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    bool Dragging() const { return dragging; }
    /// Where the viewport is over the content, per axis: 0 shows its left or bottom end, 1 its right or top end.
    /// Content no larger than the viewport reads 0.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    /// Stops gliding and springing at once.
    void StopMovement() {
        velocity = Vec2(0);
        glideTarget.reset();
    }
    /// Moves the content, along the axes that scroll, so that `child` (a rectangle inside the content) stands as
    /// `placement` asks, as far as the content's ends let it: a content no larger than the viewport rests where it
    /// would after a drag. With `glide` it glides there and a drag takes over from it, else it is there at once.
    /// False when the child stands so already, or the content cannot move towards it.
    bool ScrollToShow(const RectTransform& child, ScrollPlacement placement = ScrollPlacement::Nearest,
                      bool glide = true);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min{0}, max{0};
        Vec2 Size() const { return max - min; }
    };

    void Advance(float seconds);
    void UpdateBounds();
    /// How far the content must move so that it covers the viewport, after moving it by `delta`.
    Vec2 Offset(Vec2 delta) const;
    /// Moves the content along the axes that scroll.
    void SetContentPosition(Vec2 position);
    void PlaceContent(Vec2 position);
    void Report();
    void SetNormalizedAxis(float value, int axis);
    bool PointerInViewport(const PointerEventData& data, Vec2& local) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Bounds view;
    Bounds contentBounds;
    Vec2 velocity{0};
    /// Where `ScrollToShow` is taking the content, and the speed it glides at there.
    std::optional<Vec2> glideTarget;
    Vec2 glideSpeed{0};
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    Vec2 previousPosition{0};
    Vec2 reported{0};
    int dragPointer = -1;
    bool dragging = false;
};

}  // namespace Engine
