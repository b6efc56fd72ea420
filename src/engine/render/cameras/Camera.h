#pragma once
#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"

#include <optional>

namespace Engine {

/// A half-line in world space; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the horizontal plane y = `height`, or nothing when it runs parallel or away from it.
    std::optional<Vec3> IntersectGround(float height = 0) const;
};

enum class ProjectionKind { Orthographic, Perspective };

/// A view onto the world: placement, projection and the part of the screen it draws to. Screen coordinates are pixels
/// of the render target with the origin at the bottom left; viewport coordinates run 0 to 1 over the camera's
/// viewport; in both, z is the distance in front of the camera along its view axis, in world units. Explicit view or
/// projection matrices replace the computed ones until cleared. Degenerate sizes are clamped to one pixel.
class Camera {
public:
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Looks down at `target` from `distance` away, tilted `pitch` degrees below the horizon and turned `yaw` degrees
    /// about the vertical (the town uses pitch 30, yaw 45).
    void LookAt(const Vec3& target, float pitch, float yaw, float distance);

    /// `halfHeight` is half the viewport's height in world units.
    void SetOrthographic(float halfHeight, float nearPlane = 0.1f, float farPlane = 1000);
    void SetPerspective(float fieldOfViewY, float nearPlane = 0.1f, float farPlane = 1000);
    void SetViewMatrix(const std::optional<Mat4>& view);
    void SetProjectionMatrix(const std::optional<Mat4>& projection);

    void SetScreenSize(IVec2 pixels);
    /// The drawn part of the screen, in 0 to 1 of each side.
    void SetViewportRect(const Rect& normalised);

    ProjectionKind Projection() const { return kind; }
    float OrthographicHalfHeight() const { return halfHeight; }
    float FieldOfView() const { return fieldOfView; }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    const Vec3& Position() const { return position; }
    const Quat& Rotation() const { return rotation; }
    IVec2 ScreenSize() const { return screen; }
    float Aspect() const;
    PixelRect ViewportPixels() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const;
    /// The camera's place and view axis as the matrices have them (explicit ones included).
    Vec3 EyePosition() const;
    Vec3 Forward() const;

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    Vec2 ViewportToScreen(Vec2 viewport) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    /// Sets a field; a new value drops the kept product of the matrices.
    template <typename T>
    void Change(T& field, const T& value);

    Vec3 position{0, 0, -10};
    Quat rotation{1, 0, 0, 0};
    ProjectionKind kind = ProjectionKind::Orthographic;
    float halfHeight = 5;
    float fieldOfView = 60;
    float nearPlane = 0.1f;
    float farPlane = 1000;
    std::optional<Mat4> explicitView;
    std::optional<Mat4> explicitProjection;
    IVec2 screen{1, 1};
    Rect viewport{0, 0, 1, 1};
    // Kept while nothing changes: a scene camera sets its state again each time it is asked for its view.
    mutable std::optional<Mat4> viewProjection;
};

}  // namespace Engine
