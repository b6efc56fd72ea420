/*
 * Turns a node's placement and a few stored lens values into the settings of a Camera. LookAt
 * writes only to the node and the setters only store numbers. Place reads both and hands them on,
 * so a change shows the next time it runs.
 */
#include "engine/render/cameras/WorldCamera.h"

#include "base/Describe.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

DESCRIBE_ENUM(ProjectionKind, {"Orthographic", int64_t(ProjectionKind::Orthographic)},
              {"Perspective", int64_t(ProjectionKind::Perspective)})

DESCRIBE(WorldCamera)

void WorldCamera::Describe(Type<WorldCamera>& type) {
    type.Field("projection", &WorldCamera::projection);
    type.Field("size", &WorldCamera::size);
    type.Field("fieldOfView", &WorldCamera::fieldOfView);
    type.Field("nearPlane", &WorldCamera::nearPlane);
    type.Field("farPlane", &WorldCamera::farPlane);
}

// The mask has every bit set but those of "UI" and "UIOverlay".
WorldCamera::WorldCamera() : SceneCamera(~(1u << LayerFromName("UI") | 1u << LayerFromName("UIOverlay"))) {}

void WorldCamera::LookAt(const Vec3& target, float pitch, float yaw, float distance) {
    const Quat rotation = EulerDegrees({pitch, yaw, 0});
    GetNode().SetWorldRotation(rotation);
    // Steps back from the target along the rotated forward axis: with pitch and yaw 0, distance 10
    // and the target at the origin, the node lands at (0, 0, -10).
    GetNode().SetWorldPosition(target - rotation * Vec3(0, 0, 1) * distance);
}

void WorldCamera::SetOrthographic(float halfHeight) {
    projection = ProjectionKind::Orthographic;
    size = halfHeight;
}

void WorldCamera::SetPerspective(float fieldOfViewDegrees) {
    projection = ProjectionKind::Perspective;
    fieldOfView = fieldOfViewDegrees;
}

void WorldCamera::SetClipPlanes(float nearDistance, float farDistance) {
    nearPlane = nearDistance;
    farPlane = farDistance;
}

void WorldCamera::Place(Camera& camera) const {
    camera.SetPosition(GetNode().WorldPosition());
    camera.SetRotation(GetNode().WorldRotation());
    if (projection == ProjectionKind::Perspective)
        camera.SetPerspective(fieldOfView, nearPlane, farPlane);
    else
        camera.SetOrthographic(size, nearPlane, farPlane);
}

}  // namespace Engine
