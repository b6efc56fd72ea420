// The camera's touch input: presses, taps, long presses, drag scrolling with inertia and screen-edge scrolling.
#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"

namespace Dravik {

namespace {

// DragRoutine caps the tracked velocity at this, so one large jump of the finger cannot fling the
// view away on release.
constexpr float kMaxScrollSpeed = 150;  // world units per second
// Compared with the squared speed, so the glide ends below about 0.71 world units per second (the
// root of 0.5).
constexpr float kInertiaStopSquared = 0.5f;

// Gives -1 when no touch is down. DragRoutine compares ids to notice that another finger has taken
// over the press.
int FirstTouchId(const Engine::Input& input) {
    for (const Engine::Touch& touch : input.Touches()) {
        if (touch.down) return touch.id;
    }
    return -1;
}

bool PressedThisFrame(const Engine::Input& input) {
    for (const Engine::Touch& touch : input.Touches()) {
        if (touch.pressedThisFrame) return true;
    }
    return false;
}

}  // namespace

// Runs one press at a time: DragRoutine is awaited in place, so neither the pinch factor nor a new
// press is looked at here until it returns.
Engine::Routine GameCamera::ScrollControlRoutine() {
    bool wasPressed = false;
    for (;;) {
        const Engine::Input& input = Engine::Input::Main();
        const float pinch = input.PinchFactor();
        if (pinch != 1 && changeZoomByTouch && !IsPointerOverUIObject()) {
            // The desktop's wheel: one pinch step about the pointer, then the usual snapping.
            const Engine::Vec2 at = input.PointerPosition();
            PinchStep(at, 1 / pinch, at);
            ClampZoom();
        }
        const bool pressed = input.PointerDown();
        // A finger that lands while the last press is still being wound up counts as a new press.
        if (pressed != wasPressed || (pressed && PressedThisFrame(input))) {
            wasPressed = pressed;
            SetFPS(pressed);
            if (pressed) {
                // Raised before the interface check, so listeners also hear of presses that land
                // on the interface. The argument tells whether clicks are unrestricted.
                OnPreClick.Raise((currentRestrictions & Restrictions::Clicks) == 0);
                if (!IsPointerOverUIObject()) co_await DragRoutine();
                // The drag can end with the finger still down, after a full charge for example.
                // Reading the pointer again keeps that same press from starting a second drag, and
                // the frame rate drops only after a real release.
                wasPressed = Engine::Input::Main().PointerDown();
                if (!wasPressed) SetFPS(false);
            }
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine GameCamera::DragRoutine() {
    if (!ExGenericDelegates::Execute(&OnClickValidate, ExGenericDelegates::FuncMode::All, true)) co_return;
    const Engine::Input& input = Engine::Input::Main();
    const Engine::Vec2 pressPosition = input.PointerPosition();
    // The ground point under the finger at the press. Scrolling keeps bringing this point back
    // under the finger.
    const Engine::Vec3 dragOrigin = PointMouse();
    const int fingerId = FirstTouchId(input);
    Engine::Vec3 velocity(0);
    bool isClick = true;
    bool isScrolling = false;
    useLongPress = ExGenericDelegates::Execute(&OnClickBeginCharge, ExGenericDelegates::FuncMode::Any, false);
    float progress = 0;
    const float step = 1.0f / LongPressDuration;
    bool first = true;
    for (;;) {
        // Another finger has replaced the one that pressed. Going on would make the view jump by
        // the distance between the two, so the drag ends and no longer counts as a click.
        if (!first && input.TouchCount() > 0 && FirstTouchId(input) != fingerId) {
            isClick = false;
            break;
        }
        first = false;
        if (!input.PointerDown()) break;
        const float dt = static_cast<float>(Engine::Time::Delta());
        if (useLongPress) {
            progress = std::min(progress + dt * step, 1.0f);
            // The limit grows with the frame time, so a few slow frames do not spoil a tap. At 60
            // frames per second it is 0.2 of the charge; at 20, where dt is 0.05, it is 0.6.
            if (progress > std::max(0.2f, 0.2f * 60 * dt)) isClick = false;
            OnClickCharging.Raise(progress);
            if (progress >= 1) {
                isClick = false;
                OnClickCharged.Raise();
                break;
            }
        }
        const Engine::Vec2 moved = input.PointerPosition() - pressPosition;
        // The left side is in squared pixels, so the distance needed grows with the root of the
        // screen density. At 400 dots per inch and a dead zone of 1 the finger must move more than
        // 20 pixels.
        if (!isScrolling && glm::dot(moved, moved) > input.DotsPerInch() * scrollDeadzone) {
            CancelLongPress();
            isClick = false;
            OnScrollBegin.Raise();
            isScrolling = true;
        }
        // A second finger hands the gesture to the pinch routine. This drag then ends with neither
        // click nor inertia, so a scroll already begun is closed here.
        if (input.TouchCount() >= 2 && changeZoomByTouch) {
            CancelLongPress();
            StartRoutine(PitchZoomRoutine());
            if (isScrolling) OnScrollEnd.Raise();
            co_return;
        }
        if (!isClick && (currentRestrictions & Restrictions::Move) == 0) {
            // If the press was at x = 10 and the finger is now over x = 12, the offset moves by
            // -2, which puts x = 10 back under the finger.
            const Engine::Vec3 target = scrollOffset + dragOrigin - PointMouse();
            // The velocity is smoothed only for the glide after release; the position itself
            // follows the finger directly. At 60 frames per second half of the difference is taken
            // over per frame, and from 1/30 second upwards all of it.
            velocity += ((target - scrollOffset) / dt - velocity) * Engine::Clamp01(30 * dt);
            if (glm::dot(velocity, velocity) > kMaxScrollSpeed * kMaxScrollSpeed)
                velocity = glm::normalize(velocity) * kMaxScrollSpeed;
            scrollOffset = target;
        }
        co_await Engine::NextFrame();
    }
    CancelLongPress();
    // A press that was charged or held too long without scrolling ends with neither a click nor a
    // glide. After a scroll, InertiaRoutine raises OnScrollEnd.
    if (isClick)
        Click();
    else if (isScrolling)
        StartRoutine(InertiaRoutine(velocity));
}

void GameCamera::CancelLongPress() {
    useLongPress = false;
    OnClickEndCharge.Raise();
}

// Each handler runs under the event's guard: one that throws is logged and never reaches the input loop.
void GameCamera::Click() { OnClick.Raise((currentRestrictions & Restrictions::Clicks) == 0); }

Engine::Routine GameCamera::InertiaRoutine(Engine::Vec3 velocity) {
    while (glm::dot(velocity, velocity) > kInertiaStopSquared) {
        const float dt = static_cast<float>(Engine::Time::Delta());
        scrollOffset += velocity * dt;
        // At 60 frames per second about a sixth of the speed is lost per frame. A frame of 0.1
        // seconds or more stops the glide at once.
        velocity *= 1 - Engine::Clamp01(10 * dt);
        co_await Engine::NextFrame();
    }
    OnScrollEnd.Raise();
}

void GameCamera::DoScreenBorderScroll(float area, float speed) {
    const Engine::Camera* view = View();
    if (!view) return;
    const Engine::Vec2 v = view->ScreenToViewport(Engine::Input::Main().PointerPosition());
    const float dt = static_cast<float>(Engine::Time::Delta());
    const Engine::Quat rotation = GetNode().WorldRotation();
    const Engine::Vec3 right = rotation * Engine::Vec3(1, 0, 0);
    Engine::Vec3 forward = rotation * Engine::Vec3(0, 0, 1);
    // Flattened so that scrolling stays level. A camera looking straight down has no level
    // forward, and the zero vector then avoids normalising a zero length.
    forward.y = 0;
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : Engine::Vec3(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float d = v[axis] - 0.5f;
        const float s = d >= 0 ? 1.0f : -1.0f;
        // Zero at the inner edge of the border strip, rising outwards up to 1. With area 0.1 and
        // speed 10, a pointer at 0.95 gives (0.45 - 0.4) * 10 = 0.5, half the scroll speed.
        const float k = std::min((std::abs(d) - (0.5f - area)) * speed, 1.0f);
        if (k > 0) scrollOffset += (axis == 0 ? right : forward) * (s * k * scrollSpeed * dt);
    }
}

}  // namespace Dravik
