/*
 * Converts points and rays between world, viewport and screen space from one set of camera
 * settings. Every setter goes through Change, which drops the cached view-projection when a value
 * really differs, and ViewProjection builds it again on demand. Screen conversions are viewport
 * conversions with an extra step through ViewportPixels, the rounded rectangle that also gives the
 * aspect ratio. Code that wrote a field directly would leave the cached matrix stale.
 */
#include "engine/render/cameras/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<Vec3> Ray::IntersectGround(float height) const {
    if (std::abs(direction.y) < 1e-6f) return std::nullopt;
    // From y = 10 with direction.y = -0.5, the ground at 0 is 20 units along; a negative result
    // means the plane lies behind the origin.
    const float distance = (height - origin.y) / direction.y;
    if (distance < 0) return std::nullopt;
    Vec3 hit = At(distance);
    hit.y = height;
    return hit;
}

template <typename T>
void Camera::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    viewProjection.reset();
}

void Camera::SetPosition(const Vec3& p) { Change(position, p); }
void Camera::SetRotation(const Quat& r) { Change(rotation, glm::normalize(r)); }

void Camera::LookAt(const Vec3& target, float pitch, float yaw, float distance) {
    // Rotation comes first because the position is found by stepping back from the target along
    // the new view axis.
    Change(rotation, EulerDegrees({pitch, yaw, 0}));
    Change(position, target - rotation * Vec3(0, 0, 1) * distance);
}

void Camera::SetOrthographic(float size, float nearDistance, float farDistance) {
    Change(kind, ProjectionKind::Orthographic);
    Change(halfHeight, size);
    Change(nearPlane, nearDistance);
    Change(farPlane, farDistance);
}

void Camera::SetPerspective(float fieldOfViewY, float nearDistance, float farDistance) {
    Change(kind, ProjectionKind::Perspective);
    Change(fieldOfView, fieldOfViewY);
    Change(nearPlane, nearDistance);
    Change(farPlane, farDistance);
}

void Camera::SetViewMatrix(const std::optional<Mat4>& view) { Change(explicitView, view); }
void Camera::SetProjectionMatrix(const std::optional<Mat4>& projection) { Change(explicitProjection, projection); }
void Camera::SetScreenSize(IVec2 pixels) { Change(screen, glm::max(pixels, IVec2(1))); }
void Camera::SetViewportRect(const Rect& normalised) { Change(viewport, normalised); }

PixelRect Camera::ViewportPixels() const {
    const int x = RoundToInt<int>(viewport.x * screen.x);
    const int y = RoundToInt<int>(viewport.y * screen.y);
    // Edges are rounded rather than sizes, so viewports that share an edge share its pixel: on 101
    // pixels, two halves meet at the same column with no gap or overlap.
    const int right = RoundToInt<int>((viewport.x + viewport.width) * screen.x);
    const int top = RoundToInt<int>((viewport.y + viewport.height) * screen.y);
    return {x, y, std::max(right - x, 1), std::max(top - y, 1)};
}

float Camera::Aspect() const {
    const PixelRect pixels = ViewportPixels();
    return float(pixels.width) / float(pixels.height);
}

Mat4 Camera::ViewMatrix() const {
    if (explicitView) return *explicitView;
    return glm::inverse(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation));
}

Mat4 Camera::ProjectionMatrix() const {
    if (explicitProjection) return *explicitProjection;
    const float farDistance = std::max(farPlane, nearPlane + 1e-3f);
    if (kind == ProjectionKind::Perspective) {
        const float fov = std::clamp(fieldOfView, 1e-3f, 179.0f) * kDegToRad;
        return glm::perspectiveLH_ZO(fov, Aspect(), std::max(nearPlane, 1e-4f), farDistance);
    }
    const float h = std::max(halfHeight, 1e-6f);
    const float w = h * Aspect();
    return glm::orthoLH_ZO(-w, w, -h, h, nearPlane, farDistance);
}

Mat4 Camera::ViewProjection() const {
    if (!viewProjection) viewProjection = ProjectionMatrix() * ViewMatrix();
    return *viewProjection;
}

Vec3 Camera::EyePosition() const {
    if (!explicitView) return position;
    // The inverse view matrix maps camera space to world space, and its last column is the
    // camera's origin.
    return Vec3(glm::inverse(*explicitView)[3]);
}

Vec3 Camera::Forward() const {
    if (!explicitView) return rotation * Vec3(0, 0, 1);
    return glm::normalize(Vec3(glm::inverse(*explicitView) * Vec4(0, 0, 1, 0)));
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // x and y go from -1..1 to 0..1, so 0.5 becomes 0.75; z is the distance along the view axis,
    // not clip depth, and is negative behind the eye.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, glm::dot(world - EyePosition(), Forward())};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = point * 2.0f - 1.0f;
    // With the projections built here, depth 0 is the near plane and 1 the far plane, so the ray
    // starts on the near plane, not at the eye.
    const Vec4 nearPoint = inverse * Vec4(ndc, 0, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 origin = Vec3(nearPoint) / nearPoint.w;
    return {origin, glm::normalize(Vec3(farPoint) / farPoint.w - origin)};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Ray ray = ViewportPointToRay(Vec2(point));
    const Vec3 forward = Forward();
    const float along = glm::dot(ray.direction, forward);
    const float start = glm::dot(ray.origin - EyePosition(), forward);
    // point.z counts from the eye along the view axis, while the ray starts at the near plane and
    // may slant: with start 0.1, along 0.5 and z 10 it must run 9.9 / 0.5 = 19.8 units.
    return ray.At((point.z - start) / (std::abs(along) > 1e-12f ? along : 1e-12f));
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    const PixelRect pixels = ViewportPixels();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height};
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const PixelRect pixels = ViewportPixels();
    // With a viewport at x = 100 and 200 wide, pixel 150 becomes 0.25; ViewportPixels gives sides
    // of at least 1, so this does not divide by zero.
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Vec3 viewportPoint = WorldToViewport(world);
    return {ViewportToScreen(Vec2(viewportPoint)), viewportPoint.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld({ScreenToViewport(Vec2(point)), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewport(point)); }

}  // namespace Engine
