#pragma once
// What the pointer event system tells handlers about one pointer. Positions are screen pixels with the origin at
// the bottom left.
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Node.h"

namespace Engine {

class Raycaster;

/// One thing a ray caster found under the pointer. Results are ordered interface first, then by the ray caster's
/// sort order, then by `depth` (greater is drawn in front), then by `distance` (nearer first).
struct RaycastResult {
    Ref<Node> node;
    Ref<Raycaster> raycaster;
    float distance = 0;
    int depth = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0, 0, -1};
    Vec2 screenPosition{0, 0};

    bool IsValid() const { return static_cast<bool>(node); }
};

/// The state of one pointer (the mouse is pointer 0, fingers count from 1) as the event system tracks it.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};
    /// The movement since the previous event of this pointer.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// The node that took the press (its down or click handler), and the node the press hit.
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    /// The node under the pointer (the hovered one).
    Ref<Node> pointerEnter;
    /// The node whose drag handler follows this press.
    Ref<Node> pointerDrag;
    RaycastResult pointerPressRaycast;
    RaycastResult pointerCurrentRaycast;
    bool pressed = false;
    bool dragging = false;
    /// Cleared once the press has become a drag: a release then is no click.
    bool eligibleForClick = false;
    /// A handler may mark an event as taken; the system only clears it.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace Engine
