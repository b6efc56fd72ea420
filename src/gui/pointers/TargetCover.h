#pragma once
// Whether something on screen hides the object a pointer points at.
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Marks a part of the interface that pointers show over, since it speaks of what they point at: the tutorial's
/// own panel. The veil under it, while it is the window the veil lies under, is looked through as well.
class PointerBackdrop : public Engine::Component {
    DESCRIBED(PointerBackdrop, Engine::Component)
};

/// Tells whether an object is covered where it is seen: something that takes taps (a window, the veil behind one,
/// an overlay) is drawn over its centre, so that a tap there would not reach it. A veil that cuts a hole around the
/// object takes no taps in the hole and so does not cover it. An object outside the interface is covered by any
/// interface that takes taps at its place on screen. A part of the interface whose centre lies off the screen counts as
/// covered. Without the cameras to place it, nothing covers it.
class TargetCover {
public:
    /// Looks at the object's centre; graphics under `ignored` (the pointer itself) are looked through.
    static bool IsCovered(Engine::Node& target, const Engine::Node* ignored);
    /// Looks at a screen point (pixels, origin bottom left).
    static bool IsCoveredAt(Engine::Node& target, Engine::Vec2 screen, const Engine::Node* ignored);
};

}  // namespace Dravik
