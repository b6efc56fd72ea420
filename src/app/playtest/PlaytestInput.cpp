// The driver's input, as a finger, a key or the window gives it, and the wall clock the player moves.
#include <fmt/format.h>

#include <algorithm>

#include "app/playtest/BoardCells.h"
#include "app/playtest/Playtest.h"

namespace Dravik {
namespace {

// A drag becomes 12 moves with a Step after each: a drag from x 0 to x 120 moves 10 units at a
// time, and the last move lands exactly on the end point.
constexpr int kDragSteps = 12;
// Fingers count from 1; the mouse is 0.
constexpr int kFinger = 1;

}  // namespace

// The Step between press and release runs even when holdSeconds is 0, so the two events never
// arrive in the same step.
void Playtest::TapAt(Engine::Vec2 at, double holdSeconds) {
    Inject(Engine::InputEventType::PointerDown, at);
    Step();
    Wait(holdSeconds);
    Inject(Engine::InputEventType::PointerUp, at);
    Step();
}

void Playtest::DragBetween(Engine::Vec2 start, Engine::Vec2 end, double holdSeconds) {
    Inject(Engine::InputEventType::PointerDown, start);
    Step();
    Wait(holdSeconds);
    for (int i = 1; i <= kDragSteps; ++i) {
        Inject(Engine::InputEventType::PointerMove, start + (end - start) * (float(i) / kDragSteps));
        Step();
    }
    Inject(Engine::InputEventType::PointerUp, end);
    Step();
}

// Coming back mirrors leaving in reverse order, and both events of a pair are injected before the
// single Step that handles them.
void Playtest::SetAway(bool away) {
    if (away) {
        Inject(Engine::InputEventType::FocusLost);
        Inject(Engine::InputEventType::Minimised);
    } else {
        Inject(Engine::InputEventType::Restored);
        Inject(Engine::InputEventType::FocusGained);
    }
    Step();
}

void Playtest::TypeText(const std::string& text) {
    Engine::InputEvent event{.type = Engine::InputEventType::Text};
    // One byte stays free so that a full chunk still ends in a zero. With a room of 4, the 5 bytes
    // of "abcé" would be cut inside é, so the end backs off to 3 and the chunks are "abc" and "é".
    const size_t room = event.text.size() - 1;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(start + room, text.size());
        // Never split a UTF-8 sequence: back off over continuation bytes.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        // The event is reused for each chunk, so the bytes of a longer earlier chunk must be
        // cleared first.
        event.text.fill(0);
        text.copy(event.text.data(), end - start, start);
        application->Inject(event);
        start = end;
    }
    Step();
}

void Playtest::Tap(Engine::Vec2 pixel, double holdSeconds) { TapAt(ToInput(pixel), holdSeconds); }

void Playtest::Drag(Engine::Vec2 from, Engine::Vec2 to, double holdSeconds) {
    DragBetween(ToInput(from), ToInput(to), holdSeconds);
}

void Playtest::Pinch(double factor) {
    Engine::InputEvent event{.type = Engine::InputEventType::Pinch, .touchId = kFinger};
    event.position = ToInput(Engine::Vec2(options.size) / 2.0f);
    event.pinch = static_cast<float>(factor);
    application->Inject(event);
    Step();
}

void Playtest::PressBack() {
    Inject(Engine::InputEventType::Back);
    Step();
}

// The clock jumps between the two SetAway calls, so the time passes while the application is out
// of focus.
void Playtest::Away(double seconds) {
    if (paused) return;
    SetAway(true);
    clock.Skip(seconds);
    SetAway(false);
}

void Playtest::SkipClock(double seconds) {
    clock.Skip(seconds);
    Step();
}

// Returns a point in input coordinates. Only path and text targets honour mustBeTappable; pixels
// and cells return earlier. The code after each Fail uses what was just found missing, so Fail
// must not return.
Engine::Vec2 Playtest::Aim(const PlayTarget& target, bool mustBeTappable) {
    switch (target.kind) {
        case PlayTarget::Kind::Pixel:
            if (!Look().Shows(target)) Fail(fmt::format("{} is outside the screen", target.Written()));
            // Half a pixel aims at the pixel's middle: on a screen 1080 high, pixel (10, 20)
            // becomes input (10.5, 1059.5).
            return ToInput(Engine::Vec2(target.position) + 0.5f);
        case PlayTarget::Kind::Cell: {
            const BoardCells cells(application->GetWindow()->DrawableSize());
            if (const std::string* missing = cells.Missing()) Fail(target.Written() + ": " + *missing);
            const auto centre = cells.Centre(target.position);
            if (!centre) Fail(target.Written() + " is not on the board");
            return ToInput(*centre);
        }
        case PlayTarget::Kind::Path:
        case PlayTarget::Kind::Text: break;
    }
    const ScreenObjects screen = Look();
    const auto found = screen.Matching(target);
    if (found.empty()) Fail(fmt::format("{} is not on screen", target.Written()));
    // Matching puts tappable objects first, so the front one is tappable if any match is.
    const auto centre = found.front()->Centre();
    if (!centre) Fail(fmt::format("{} ({}) takes up no room on screen", target.Written(), found.front()->path));
    if (mustBeTappable && !found.front()->tappable)
        Fail(fmt::format("{} ({}) cannot be tapped: it is covered or disabled", target.Written(), found.front()->path));
    return ToInput(*centre);
}

// Screenshot y runs down and input y runs up: at height 1920, y 100 becomes 1820.
Engine::Vec2 Playtest::ToInput(Engine::Vec2 pixel) const {
    const Engine::IVec2 size = application->GetWindow()->DrawableSize();
    return {pixel.x, static_cast<float>(size.y) - pixel.y};
}

void Playtest::Inject(Engine::InputEventType type, Engine::Vec2 position) {
    application->Inject({.type = type, .touchId = kFinger, .position = position});
}

}  // namespace Dravik
