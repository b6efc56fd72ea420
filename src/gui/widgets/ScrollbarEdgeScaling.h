#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Dravik {

/// Shrinks an element of a scroll view as it nears the view's left or right edge. Without a scroll view among its
/// parents it does nothing.
class ScrollbarEdgeScaling : public Engine::Component {
    DESCRIBED(ScrollbarEdgeScaling, Engine::Component)

public:
    /// Applies the shrinking for where the element stands now.
    void Apply();

    Engine::Ref<Engine::ScrollRect> Owner;
    /// y: the distance from the edge at which shrinking starts; x: the distance at which it is complete.
    Engine::Vec2 Edge{0, 10};
    Engine::Vec2 ScalingAxes{1, 1};
    /// The resting scale; taken from the element when its x is not above 0.
    Engine::Vec3 initScale{0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Moved(Engine::Vec2) { Apply(); }

    Engine::Ref<Engine::RectTransform> trans;
    Engine::Ref<Engine::RectTransform> view;
};

}  // namespace Dravik
