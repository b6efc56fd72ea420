#pragma once
// The pointer and the pointer ray of a camera.
#include "base/Math.h"
#include "engine/render/cameras/Camera.h"

namespace Dravik {

/// Pointer reads of the engine's input and rays through a camera.
class ExCamera {
public:
    /// The pointer in screen pixels, origin at the bottom left.
    static Engine::Vec2 MousePixels();
    /// The pointer across the screen, 0 to 1 on each axis.
    static Engine::Vec2 MouseViewport();
    /// The ray from the far plane under the viewport position back towards the camera: ray casts with it meet the
    /// farthest objects first.
    static Engine::Ray ViewportPointToRayEx(const Engine::Camera& camera, Engine::Vec3 viewport);
    /// The pointer ray; a camera with an orthographic size below 0.1 is first set to 3.
    static Engine::Ray MouseRay(Engine::Camera& camera);
};

}  // namespace Dravik
