/*
 * Moves a content rectangle under a viewport by writing its anchored position. Drag events,
 * ScrollToShow and the per-frame Advance each work out a position, Offset corrects it at the
 * edges, and PlaceContent writes it, measures again and tells the listeners. Offset reads the
 * bounds stored by UpdateBounds, so these must be fresh before it is asked. During a drag Advance
 * only measures speed; afterwards it uses that speed to glide or spring back.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(ScrollRect)
DESCRIBE_ENUM(ScrollMovement, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content).Required();
    type.Field("viewport", &ScrollRect::viewport);
    type.Field("horizontal", &ScrollRect::horizontal);
    type.Field("vertical", &ScrollRect::vertical);
    type.Field("movementType", &ScrollRect::movementType);
    type.Field("elasticity", &ScrollRect::elasticity);
    type.Field("inertia", &ScrollRect::inertia);
    type.Field("decelerationRate", &ScrollRect::decelerationRate);
}

namespace {

// Past the edge, a drag moves the content less the further it is stretched, never beyond one viewport.
float RubberDelta(float overStretch, float viewSize) {
    // The result approaches viewSize but does not reach it: a stretch of 100 in a viewport of 100
    // gives (1 - 1 / 1.55) * 100, about 35.
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // Keeps omega finite when the time is 0, as an elasticity of 0 would make it.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x) by a fraction that stays between 0 and 1 for any positive step, so a
    // long frame cannot make the spring diverge.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = seconds > 0 ? (result - target) / seconds : 0;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::Content() const { return content.Get(); }

void ScrollRect::SetContent(RectTransform* value) {
    content = Ref<RectTransform>(value);
    // A glide target is an anchored position of the old content and means nothing for the new one.
    StopMovement();
}

void ScrollRect::SetViewport(RectTransform* value) { viewport = Ref<RectTransform>(value); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetNode().GetComponent<RectTransform>();
}

// Measures both rectangles in the viewport's local units. All four corners are converted, so a
// rotated or scaled content still yields its enclosing axis-aligned box. Without a viewport or
// content the earlier bounds stay as they were.
void ScrollRect::UpdateBounds() {
    RectTransform* port = Viewport();
    RectTransform* moved = Content();
    if (!port || !moved) return;
    view = {port->LocalRect().Min(), port->LocalRect().Max()};
    Vec3 corners[4];
    moved->WorldCorners(corners);
    Vec2 low = port->WorldToLocal(corners[0]);
    Vec2 high = low;
    for (const Vec3& corner : corners) {
        const Vec2 local = port->WorldToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Content smaller than the viewport counts as filling it, around its pivot: it then rests where it is anchored.
    const Vec2 pivot = moved->Pivot();
    // With a viewport 100 high, a content 60 high and a pivot of 1, the missing 40 all goes below,
    // so the content rests with its top at the viewport's top.
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = view.Size()[axis] - (high[axis] - low[axis]);
        if (missing > 0) {
            low[axis] -= missing * pivot[axis];
            high[axis] += missing * (1 - pivot[axis]);
        }
    }
    contentBounds = {low, high};
}

// The result is added to a position to close a gap: a viewport from 0 to 100 and a content from 10
// to 210 give -10. UpdateBounds makes the content at least as large as the viewport, so a gap can
// open at one end of an axis but not at both.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset{0};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float low = contentBounds.min[axis] + delta[axis];
        const float high = contentBounds.max[axis] + delta[axis];
        if (low > view.min[axis]) {
            offset[axis] = view.min[axis] - low;
        } else if (high < view.max[axis]) {
            offset[axis] = view.max[axis] - high;
        }
    }
    return offset;
}

// An axis that does not scroll keeps its current coordinate, so callers may pass a full position.
void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* moved = Content();
    if (!moved) return;
    const Vec2 current = moved->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    PlaceContent(position);
}

void ScrollRect::PlaceContent(Vec2 position) {
    RectTransform* moved = Content();
    // An unchanged position raises no event, so a listener that writes the same position back does
    // not start another round.
    if (!moved || position == moved->AnchoredPosition()) return;
    moved->SetAnchoredPosition(position);
    UpdateBounds();
    Report();
}

bool ScrollRect::PointerInViewport(const PointerEventData& data, Vec2& local) const {
    RectTransform* port = Viewport();
    if (!port) return false;
    // A screen canvas lies on the plane z = 0 in canvas units: screen pixels over the root canvas's scale.
    float scale = 1;
    if (Canvas* canvas = port->GetNode().GetComponentInParent<Canvas>(true))
        scale = canvas->RootCanvas()->ScaleFactor();
    if (!(scale > 0)) return false;
    // At a scale of 2, pixel 400 is canvas unit 200 before the conversion to the viewport's space.
    local = port->WorldToLocal(Vec3(data.position / scale, 0));
    return true;
}

bool ScrollRect::ScrollToShow(const RectTransform& child, ScrollPlacement placement, bool glide) {
    RectTransform* port = Viewport();
    RectTransform* moved = Content();
    if (!port || !moved) return false;
    UpdateBounds();
    Vec3 corners[4];
    child.WorldCorners(corners);
    Vec2 low = port->WorldToLocal(corners[0]);
    Vec2 high = low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, port->WorldToLocal(corner));
        high = glm::max(high, port->WorldToLocal(corner));
    }
    Vec2 delta{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        if (placement == ScrollPlacement::Centre) {
            // Half the difference of the doubled centres: a viewport from 0 to 100 and a child
            // from 150 to 170 give -110, which puts the child at 40 to 60.
            delta[axis] = (view.min[axis] + view.max[axis] - low[axis] - high[axis]) / 2;
        } else if (low[axis] < view.min[axis] || high[axis] - low[axis] > view.Size()[axis]) {
            // A child larger than the viewport shows from its start.
            delta[axis] = view.min[axis] - low[axis];
        } else if (high[axis] > view.max[axis]) {
            delta[axis] = view.max[axis] - high[axis];
        }
    }
    // Takes back whatever part of the move would uncover the viewport past the content's ends.
    delta += Offset(delta);
    // Under half a unit on both axes counts as standing there already, and a movement in progress
    // is left running.
    if (glm::all(glm::lessThan(glm::abs(delta), Vec2(0.5f)))) return false;
    // Must come before the new target is set, since it clears the target along with the speed.
    StopMovement();
    glideSpeed = Vec2(0);
    if (glide)
        glideTarget = moved->AnchoredPosition() + delta;
    else
        SetContentPosition(moved->AnchoredPosition() + delta);
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // The first pointer keeps the drag; a second finger is ignored until the first lets go.
    if (dragging || !IsActiveAndEnabled() || !Content()) return;
    if (!PointerInViewport(data, pointerStart)) return;
    UpdateBounds();
    contentStart = Content()->AnchoredPosition();
    dragPointer = data.pointerId;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vec2 local;
    if (!dragging || data.pointerId != dragPointer || !PointerInViewport(data, local)) return;
    UpdateBounds();
    // Measured from the drag's start rather than the last event, so edge resistance does not add
    // up from one event to the next.
    Vec2 position = contentStart + (local - pointerStart);
    // The stored bounds belong to the current position, so Offset is given the distance from
    // there.
    const Vec2 offset = Offset(position - Content()->AnchoredPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The position is at the edge by now, and the offset points back inside, so
            // subtracting lets the content out again: pulled 100 past the edge of a viewport of
            // 100, it stands about 35 past it.
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Another pointer's end is ignored. The velocity is kept, which is what carries the view on
    // after release.
    if (data.pointerId == dragPointer) {
        dragging = false;
        dragPointer = -1;
    }
}

void ScrollRect::OnEnable() {
    // Starting both from the current position keeps the first frame from seeing a jump or
    // reporting a move that did not happen.
    if (RectTransform* moved = Content()) reported = previousPosition = moved->AnchoredPosition();
}

// Lets go of the drag, since OnBeginDrag would turn every pointer away while the flag stayed set.
void ScrollRect::OnDisable() {
    dragging = false;
    dragPointer = -1;
    StopMovement();
}

void ScrollRect::LateUpdate() { Advance(static_cast<float>(Time::UnscaledDelta())); }

void ScrollRect::Advance(float seconds) {
    RectTransform* moved = Content();
    // The step is a divisor below, so a frame of no length is skipped.
    if (!moved || !Viewport() || !(seconds > 0)) return;
    UpdateBounds();
    const Vec2 offset = Offset(Vec2(0));
    Vec2 position = moved->AnchoredPosition();
    if (glideTarget && !dragging) {
        // Most of the way in a fifth of a second, there within half a second, without overshooting the child.
        bool arrived = true;
        for (int axis = 0; axis < 2; ++axis) {
            if (!Scrolls(axis)) continue;
            position[axis] = SmoothDamp(position[axis], (*glideTarget)[axis], glideSpeed[axis], 0.1f, seconds);
            // The damped approach has a long tail; the last half unit is jumped so that the glide
            // ends exactly on its target.
            if (std::abs(position[axis] - (*glideTarget)[axis]) < 0.5f)
                position[axis] = (*glideTarget)[axis];
            else
                arrived = false;
        }
        if (arrived) glideTarget.reset();
        SetContentPosition(position);
    } else if (!dragging && (offset != Vec2(0) || velocity != Vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                // The position plus its offset is where the content just covers the viewport, so
                // the spring pulls towards the edge and starts with the speed the content already
                // has.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: a rate of 0.135
                // leaves about 0.37 of the speed after half a second, however many frames that
                // took.
                velocity[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0;
            }
        }
        // Also brings back a clamped content found past its edge at rest, in a single frame.
        if (movementType == ScrollMovement::Clamped) position += Offset(position - moved->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        // Smoothed over about a tenth of a second, so that one uneven frame does not fling the list.
        const Vec2 frameVelocity = (moved->AnchoredPosition() - previousPosition) / seconds;
        // A frame of 1/60 second weighs about 0.17, and one of a tenth or longer replaces the old
        // speed entirely. Holding still before release lets the speed fade towards 0.
        velocity = glm::mix(velocity, frameVelocity, std::min(seconds * 10, 1.0f));
    }
    previousPosition = moved->AnchoredPosition();
    // Code may move the content itself (a pooled list jumping to an element): tell the listeners once a frame.
    if (previousPosition != reported) Report();
}

void ScrollRect::Report() {
    // Recorded before the event is raised, so Advance does not report the same move again.
    if (RectTransform* moved = Content()) reported = moved->AnchoredPosition();
    OnValueChanged.Raise(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds.Size()[axis] - view.Size()[axis];
        // With 200 units hidden and the content's lower end 50 below the viewport's, this gives
        // 0.25. The threshold also avoids dividing by zero.
        if (hidden > 0.001f) out[axis] = std::clamp((view.min[axis] - contentBounds.min[axis]) / hidden, 0.0f, 1.0f);
    }
    return out;
}

// Each axis is placed separately, so one call can raise OnValueChanged twice, with x moved first.
void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

// The inverse of NormalizedPosition: 0.25 with 200 units hidden wants the content's lower end 50
// below the viewport's. Velocity and any glide target are kept, so a moving view goes on moving
// afterwards.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* moved = Content();
    if (!moved || !Viewport() || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = std::max(contentBounds.Size()[axis] - view.Size()[axis], 0.0f);
    const float wantedMin = view.min[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vec2 position = moved->AnchoredPosition();
    position[axis] += wantedMin - contentBounds.min[axis];
    // From code either axis moves, whether the player may scroll it or not.
    PlaceContent(position);
}

}  // namespace Engine
