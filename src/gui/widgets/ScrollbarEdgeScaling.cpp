/*
 * Scales an element by its distance from the nearer side edge of a scroll view. `OnCreate` finds
 * the view and the resting scale, and while enabled each scroll movement runs `Apply` again.
 */
#include "gui/widgets/ScrollbarEdgeScaling.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ScrollbarEdgeScaling)

void ScrollbarEdgeScaling::Describe(Engine::Type<ScrollbarEdgeScaling>& type) {
    type.Field("Owner", &ScrollbarEdgeScaling::Owner);
    type.Field("Edge", &ScrollbarEdgeScaling::Edge);
    type.Field("ScalingAxes", &ScrollbarEdgeScaling::ScalingAxes);
    type.Field("initScale", &ScrollbarEdgeScaling::initScale);
}

void ScrollbarEdgeScaling::OnCreate() {
    if (!Owner) Owner = GetNode().GetComponentInParent<Engine::ScrollRect>(true);
    trans = GetComponent<Engine::RectTransform>();
    if (Owner) view = Owner->Viewport();
    if (initScale.x <= 0) initScale = GetNode().LocalScale();
}

void ScrollbarEdgeScaling::OnEnable() {
    if (!Owner) return;
    Owner->OnValueChanged.Add(this, &ScrollbarEdgeScaling::Moved);
    // Sets the scale for the current position without waiting for the first scroll.
    Apply();
}

void ScrollbarEdgeScaling::OnDisable() {
    if (Owner) Owner->OnValueChanged.Remove(this, &ScrollbarEdgeScaling::Moved);
}

void ScrollbarEdgeScaling::Apply() {
    if (!view || !trans) return;
    const float x = view->GetNode().InverseTransformPoint(GetNode().WorldPosition()).x;
    const float w = view->Size().x;
    // Local x counts from the pivot, so the middle is at 0 for a pivot of 0.5 and at w / 2 for a
    // pivot of 0.
    const float centre = w * (0.5f - view->Pivot().x);
    const float d = w / 2 - std::abs(x - centre);
    float t = 0;
    if (d < Edge.y) {
        // Edges that meet shrink the element at once rather than dividing by zero.
        const float span = Edge.y - Edge.x;
        // With `Edge` at 0 and 10, a distance of 5 gives 0.5, half size on both axes by default.
        // Beyond the edge the distance is negative and the cap holds the result at 1.
        t = span > 0 ? std::min((Edge.y - d) / span, 1.0f) : 1.0f;
    }
    const Engine::Vec2 f = glm::clamp(ScalingAxes * t, Engine::Vec2(0), Engine::Vec2(1));
    GetNode().SetLocalScale({initScale.x * (1 - f.x), initScale.y * (1 - f.y), 1});
}

}  // namespace Dravik
