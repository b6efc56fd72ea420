#pragma once
// The input of the current frame, in one place for game code and the interface's event system. The frame loop
// fills it from the window's events between BeginFrame and the frame's updates; nothing else writes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// The editing keys a text entry needs beside typed text.
enum class EditKey : uint8_t { Backspace, Delete, Enter, Left, Right, Home, End };

enum class PointerAction : uint8_t { Down, Move, Up };

/// One pointer event of this frame, in arrival order. Positions are screen pixels, origin at the bottom left.
struct PointerRecord {
    PointerAction action = PointerAction::Move;
    int touchId = 0;
    Vec2 position{0, 0};
};

/// A finger (or the mouse, touch 0) as it stands after this frame's events.
struct Touch {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// Pointer, touches with ids, the screen's size and density, the back key and typed text. Positions outside the
/// screen are kept as given (a drag may leave the window); a density that is not above 0 is replaced by 160.
class Input {
public:
    static Input& Main();

    /// Starts a frame: forgets the previous frame's events and the touches that ended in it.
    void BeginFrame();
    void PointerDown(int touchId, Vec2 position);
    void PointerMove(int touchId, Vec2 position);
    void PointerUp(int touchId, Vec2 position);
    void PressBack() { backPressed = true; }
    void TypeText(std::string_view utf8) { typed += utf8; }
    void PressKey(EditKey key) { keys.push_back(key); }
    void Pinch(float factor) { pinch *= factor; }
    void SetScreen(Vec2 pixels, float dotsPerInch);
    /// Forgets everything (tests, and the start of a run).
    void Reset();

    const std::vector<PointerRecord>& PointerEvents() const { return events; }
    const std::vector<Touch>& Touches() const { return touches; }
    const Touch* FindTouch(int touchId) const;
    /// The primary pointer: the mouse or the first finger down, else where the last one was.
    Vec2 PointerPosition() const { return lastPosition; }
    bool AnyDown() const;
    bool BackPressed() const { return backPressed; }
    const std::string& TypedText() const { return typed; }
    const std::vector<EditKey>& Keys() const { return keys; }
    /// The product of this frame's pinch steps; 1 when there was none.
    float PinchFactor() const { return pinch; }
    Vec2 ScreenSize() const { return screen; }
    float DotsPerInch() const { return dpi; }

    /// Set by a focused text entry; the frame loop opens the system's text input while it is true.
    bool WantsTextInput() const { return textInput; }
    void SetWantsTextInput(bool value) { textInput = value; }

private:
    Touch& TouchFor(int touchId);

    std::vector<PointerRecord> events;
    std::vector<Touch> touches;
    std::vector<EditKey> keys;
    std::string typed;
    Vec2 lastPosition{0, 0};
    Vec2 screen{1080, 1920};
    float dpi = 160;
    float pinch = 1;
    bool backPressed = false;
    bool textInput = false;
};

}  // namespace Engine
