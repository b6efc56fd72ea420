/*
 * Turns the pointer position into a world-space ray: pixels are divided by the screen size, mapped
 * to clip space, then carried back through the inverse projection and view matrices. Nothing is
 * stored here, but MouseRay may change the camera it is given.
 */
#include "core_ext/geometry/ExCamera.h"

#include "engine/input/Input.h"

namespace Dravik {

Engine::Vec2 ExCamera::MousePixels() { return Engine::Input::Main().PointerPosition(); }

Engine::Vec2 ExCamera::MouseViewport() {
    const Engine::Vec2 screen = Engine::Input::Main().ScreenSize();
    const Engine::Vec2 pixels = MousePixels();
    return {screen.x > 0 ? pixels.x / screen.x : 0.0f, screen.y > 0 ? pixels.y / screen.y : 0.0f};
}

Engine::Ray ExCamera::ViewportPointToRayEx(const Engine::Camera& camera, Engine::Vec3 viewport) {
    // The viewport's 0..1 becomes -1..1, so 0.5 lands on 0; viewport.z is not read, as the depth
    // is fixed at 1.
    const Engine::Vec4 clip(2 * viewport.x - 1, 2 * viewport.y - 1, 1, 1);
    const Engine::Vec4 view = glm::inverse(camera.ProjectionMatrix()) * clip;
    const Engine::Mat4 cameraToWorld = glm::inverse(camera.ViewMatrix());
    const Engine::Vec3 origin = Engine::Vec3(cameraToWorld * (view / view.w));
    return {origin, -camera.Forward()};
}

Engine::Ray ExCamera::MouseRay(Engine::Camera& camera) {
    if (camera.Projection() == Engine::ProjectionKind::Orthographic && camera.OrthographicHalfHeight() < 0.1f) {
        camera.SetOrthographic(3, camera.NearPlane(), camera.FarPlane());
    }
    const Engine::Vec2 viewport = MouseViewport();
    return ViewportPointToRayEx(camera, {viewport.x, viewport.y, 0});
}

}  // namespace Dravik
