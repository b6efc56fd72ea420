#pragma once
#include "base/Math.h"

#include <array>
#include <cstdint>

namespace Engine {

enum class InputEventType : uint8_t {
    PointerDown,
    PointerUp,
    PointerMove,
    Pinch,
    Back,
    Text,
    Key,
    FocusLost,
    FocusGained,
    Minimised,
    Restored,
    Resized,
    Quit,
};

/// The editing keys a text entry needs beside typed text.
enum class InputKey : uint8_t { None, Backspace, Delete, Enter, Left, Right, Home, End, Tab };

/// One thing the player or the system did, in the engine's terms. Positions are drawable pixels with the origin at
/// the bottom left; the mouse is touch 0 and fingers count from 1.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int touchId = 0;
    Vec2 position{0, 0};
    /// Pinch: the zoom factor of this step (above 1 spreads, below 1 closes).
    float pinch = 1;
    /// Resized: the new drawable size in pixels.
    IVec2 size{0, 0};
    InputKey key = InputKey::None;
    /// Text: UTF-8, zero-terminated.
    std::array<char, 32> text{};
};

}  // namespace Engine
