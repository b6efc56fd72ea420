#pragma once
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Keeps a marker inside the screen's edges while the point it marks, `offset` in its parent's space, is off
/// screen: it stands where the town camera sees that point, moved in by `padding` and kept at the point's depth.
/// A `rotationObject` turns to point from the marked object's middle towards the marker. Without the town's
/// camera it stays where it is; without a parent it marks `offset` in the world.
class ScreenBoundObject : public Engine::Component {
    DESCRIBED(ScreenBoundObject, Engine::Component)

public:
    /// After the camera rig has taken its place for the frame.
    static constexpr int ExecutionOrder = 10100;

    Engine::Vec3 offset{0, 1, 0};
    /// Margins left, top, right and bottom, taken through the inverse of the camera's projection.
    Engine::Vec4 padding{0};
    Engine::Ref<Engine::Node> rotationObject;

protected:
    void OnEnable() override;
    void OnParentChanged() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Node> trans;
    Engine::Ref<Engine::Node> parent;
    Engine::Ref<Engine::Node> rotationTarget;
    Engine::Vec3 rotationTargetOffset{0};
};

}  // namespace Dravik
