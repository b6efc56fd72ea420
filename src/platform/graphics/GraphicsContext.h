#pragma once
// Which graphics context GL objects belong to: a name made in one context means nothing, or another object, in the
// next.
#include <cstdint>

namespace Engine {

/// Numbers the graphics contexts of the process, never reusing one, and knows which is current on the main thread
/// and which still exist. The window reports its context's opening and closing; 0 is "no context".
class GraphicsContext {
public:
    static uint64_t Current();
    static bool Alive(uint64_t context);

    /// A new context has been made current; returns its number.
    static uint64_t Opened();
    static void Closed(uint64_t context);
};

}  // namespace Engine
