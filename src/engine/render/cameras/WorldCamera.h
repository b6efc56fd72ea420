#pragma once
#include "engine/render/cameras/SceneCamera.h"

namespace Engine {

/// The camera of the world, placed by its node: it looks along the node's forward axis (+z) from the node's world
/// position. The town tilts it 30 degrees down and turns it 45 degrees (see LookAt). Orthographic by default, with
/// `size` half the viewport's height in world units; perspective uses the vertical field of view in degrees. By
/// default it draws every node layer but "UI".
class WorldCamera : public SceneCamera {
    DESCRIBED(WorldCamera, SceneCamera)

public:
    WorldCamera();

    /// Places the node `distance` away from `target`, looking at it from `pitch` degrees above the horizon, turned
    /// `yaw` degrees about the vertical.
    void LookAt(const Vec3& target, float pitch, float yaw, float distance);

    ProjectionKind Projection() const { return projection; }
    void SetOrthographic(float halfHeight);
    void SetPerspective(float fieldOfViewDegrees);
    float Size() const { return size; }
    float FieldOfView() const { return fieldOfView; }
    void SetClipPlanes(float nearDistance, float farDistance);

protected:
    void Place(Camera& camera) const override;

private:
    ProjectionKind projection = ProjectionKind::Orthographic;
    float size = 5;
    float fieldOfView = 60;
    float nearPlane = 0.1f;
    float farPlane = 1000;
};

}  // namespace Engine
