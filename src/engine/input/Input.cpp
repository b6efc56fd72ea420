/*
 * Collects raw input events into the state of one frame. Feed clears what lasts a single frame and
 * applies the events in order, updating the touches and adding pointer records, which EventSystem
 * reads later. Touches that are held carry over from frame to frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::Feed(const std::vector<InputEvent>& events) {
    BeginFrame();
    for (const InputEvent& event : events) Apply(event);
}

void Input::BeginFrame() {
    records.clear();
    keys.clear();
    edits.clear();
    typed.clear();
    backPressed = false;
    pinch = 1;
    // A released touch stays listed until the next frame begins, so that its release can be seen
    // for one whole frame.
    std::erase_if(touches, [](const Touch& t) { return !t.down; });
    for (Touch& t : touches) t.pressedThisFrame = false;
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown: Down(event.touchId, event.position); break;
        case InputEventType::PointerMove: Move(event.touchId, event.position); break;
        case InputEventType::PointerUp: Up(event.touchId, event.position); break;
        case InputEventType::Pinch:
            // A broken factor would turn the zoom into NaN for good.
            if (std::isfinite(event.pinch) && event.pinch > 0) pinch *= event.pinch;
            break;
        case InputEventType::Back: backPressed = true; break;
        case InputEventType::Text: {
            // The length is bounded because text that fills the whole array has no terminator.
            const size_t length = strnlen(event.text.data(), event.text.size());
            if (length == 0) break;
            // Each edit holds a slice of the typed text, which keeps text and keys in order: "ab",
            // a key, then "c" gives slice (0, 2), the key and slice (2, 1). Offsets count bytes.
            edits.push_back({InputKey::None, static_cast<uint32_t>(typed.size()), static_cast<uint32_t>(length)});
            typed.append(event.text.data(), length);
            break;
        }
        case InputEventType::Key:
            if (event.key == InputKey::None) break;
            keys.push_back(event.key);
            edits.push_back({event.key});
            break;
        case InputEventType::Resized: SetScreen(Vec2(event.size), dpi); break;
        case InputEventType::FocusLost:
            // A release that happens outside the window never arrives: let go of everything.
            for (Touch& t : touches) {
                if (t.down) Up(t.id, t.position, PointerAction::Cancel);
            }
            break;
        default: break;
    }
}

// An id has one entry at most, so a finger that lifts and presses again within a frame reuses it.
// The reference holds only until another touch is added.
Touch& Input::TouchFor(int touchId) {
    for (Touch& t : touches) {
        if (t.id == touchId) return t;
    }
    touches.push_back(Touch{touchId});
    return touches.back();
}

void Input::Down(int touchId, Vec2 position) {
    Touch& t = TouchFor(touchId);
    t.position = t.pressPosition = position;
    t.down = true;
    t.pressedThisFrame = true;
    t.releasedThisFrame = false;
    lastPosition = position;
    records.push_back({PointerAction::Down, touchId, position});
}

void Input::Move(int touchId, Vec2 position) {
    Touch* touch = nullptr;
    for (Touch& t : touches) {
        if (t.id == touchId && t.down) touch = &t;
    }
    if (touch) touch->position = position;
    // The mouse moves the pointer even with no button down (hovering); a finger only while it touches.
    if (touchId == 0 || touch) lastPosition = position;
    // Recorded for unknown fingers too; EventSystem::Process drops those.
    records.push_back({PointerAction::Move, touchId, position});
}

void Input::Up(int touchId, Vec2 position, PointerAction action) {
    Touch* touch = nullptr;
    for (Touch& t : touches) {
        if (t.id == touchId && t.down) touch = &t;
    }
    // A release without a press (the press happened before the window had focus) is no event.
    if (!touch) return;
    touch->position = position;
    touch->down = false;
    touch->releasedThisFrame = true;
    lastPosition = position;
    records.push_back({action, touchId, position});
}

void Input::SetScreen(Vec2 pixels, float dotsPerInch) {
    // At least one pixel each way, so that dividing by the screen size cannot divide by zero.
    screen = glm::max(pixels, Vec2(1));
    dpi = std::isfinite(dotsPerInch) && dotsPerInch > 0 ? dotsPerInch : kDefaultDotsPerInch;
}

// Assigning a fresh object also drops held touches without a release record and puts screen size
// and density back to their defaults.
void Input::Reset() { *this = Input(); }

// Also finds a touch released this frame, which TouchCount leaves out.
const Touch* Input::FindTouch(int touchId) const {
    for (const Touch& t : touches) {
        if (t.id == touchId) return &t;
    }
    return nullptr;
}

int Input::TouchCount() const {
    return static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const Touch& t) { return t.down; }));
}

bool Input::PointerDown() const { return TouchCount() > 0; }

}  // namespace Engine
