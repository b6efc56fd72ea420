#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::BeginFrame() {
    events.clear();
    keys.clear();
    typed.clear();
    backPressed = false;
    pinch = 1;
    std::erase_if(touches, [](const Touch& t) { return !t.down; });
    for (Touch& t : touches) t.pressedThisFrame = false;
}

Touch& Input::TouchFor(int touchId) {
    for (Touch& t : touches) {
        if (t.id == touchId) return t;
    }
    touches.push_back(Touch{touchId});
    return touches.back();
}

void Input::PointerDown(int touchId, Vec2 position) {
    Touch& t = TouchFor(touchId);
    t.position = t.pressPosition = position;
    t.down = true;
    t.pressedThisFrame = true;
    t.releasedThisFrame = false;
    lastPosition = position;
    events.push_back({PointerAction::Down, touchId, position});
}

void Input::PointerMove(int touchId, Vec2 position) {
    const Touch* existing = FindTouch(touchId);
    if (existing && existing->down) TouchFor(touchId).position = position;
    if (touchId == 0 || (existing && existing->down)) lastPosition = position;
    events.push_back({PointerAction::Move, touchId, position});
}

void Input::PointerUp(int touchId, Vec2 position) {
    Touch& t = TouchFor(touchId);
    t.position = position;
    t.down = false;
    t.releasedThisFrame = true;
    lastPosition = position;
    events.push_back({PointerAction::Up, touchId, position});
}

void Input::SetScreen(Vec2 pixels, float dotsPerInch) {
    screen = glm::max(pixels, Vec2(1));
    dpi = dotsPerInch > 0 ? dotsPerInch : 160;
}

void Input::Reset() {
    *this = Input();
}

const Touch* Input::FindTouch(int touchId) const {
    for (const Touch& t : touches) {
        if (t.id == touchId) return &t;
    }
    return nullptr;
}

bool Input::AnyDown() const {
    return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.down; });
}

}  // namespace Engine
