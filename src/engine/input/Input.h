#pragma once
// The input of the current frame in one place, for game code and the pointer event system. The frame loop feeds it
// the window's events once per frame, before any hook runs; tests feed it the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "platform/InputEvent.h"

namespace Engine {

/// Cancel ends a press that was not released by the player (the window lost focus): no click comes of it.
enum class PointerAction : uint8_t { Down, Move, Up, Cancel };

/// One pointer event of this frame, in arrival order. Positions are screen pixels, origin at the bottom left.
struct PointerRecord {
    PointerAction action = PointerAction::Move;
    int touchId = 0;
    Vec2 position{0, 0};
};

/// One step of typing in arrival order: an editing key, or (with `key` None) a piece of TypedText().
struct TextEdit {
    InputKey key = InputKey::None;
    uint32_t start = 0;
    uint32_t length = 0;
};

/// A finger, or the mouse as touch 0, as it stands after this frame's events. A touch released in this frame is
/// still listed (with `down` false) until the next frame begins.
struct Touch {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// Pointer, touches with ids, the screen's size and density, the back key, typed text and editing keys, and the
/// wheel as a pinch. Positions outside the screen are kept as given (a drag may leave the window); a density that
/// is not above 0 is replaced by 160.
class Input {
public:
    static constexpr float kDefaultDotsPerInch = 160;

    static Input& Main();

    /// Starts a frame with the window's events: forgets the previous frame's events and the touches that ended in
    /// it, then applies the new ones in order.
    void Feed(const std::vector<InputEvent>& events);
    void BeginFrame();
    void Apply(const InputEvent& event);
    void SetScreen(Vec2 pixels, float dotsPerInch);
    /// Forgets everything (tests, and the start of a run).
    void Reset();

    const std::vector<PointerRecord>& PointerEvents() const { return records; }
    const std::vector<Touch>& Touches() const { return touches; }
    const Touch* FindTouch(int touchId) const;
    /// The touches that are down now.
    int TouchCount() const;
    /// The primary pointer: the mouse or the last finger that moved; where it was last when nothing is down.
    Vec2 PointerPosition() const { return lastPosition; }
    /// The mouse button or any finger is down.
    bool PointerDown() const;
    bool BackPressed() const { return backPressed; }
    /// UTF-8 typed in this frame.
    const std::string& TypedText() const { return typed; }
    const std::vector<InputKey>& Keys() const { return keys; }
    /// Typed text and editing keys together, in the order they came.
    const std::vector<TextEdit>& Edits() const { return edits; }
    /// The product of this frame's pinch steps; 1 when there was none.
    float PinchFactor() const { return pinch; }
    Vec2 ScreenSize() const { return screen; }
    float DotsPerInch() const { return dpi; }

    /// Set by a focused text entry; the frame loop opens the system's text input while it is true.
    bool WantsTextInput() const { return textInput; }
    void SetWantsTextInput(bool value) { textInput = value; }

private:
    Touch& TouchFor(int touchId);
    void Down(int touchId, Vec2 position);
    void Move(int touchId, Vec2 position);
    void Up(int touchId, Vec2 position, PointerAction action = PointerAction::Up);

    std::vector<PointerRecord> records;
    std::vector<Touch> touches;
    std::vector<InputKey> keys;
    std::vector<TextEdit> edits;
    std::string typed;
    Vec2 lastPosition{0, 0};
    Vec2 screen{1080, 1920};
    float dpi = kDefaultDotsPerInch;
    float pinch = 1;
    bool backPressed = false;
    bool textInput = false;
};

}  // namespace Engine
