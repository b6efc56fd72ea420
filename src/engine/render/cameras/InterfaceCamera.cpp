#include "engine/render/cameras/InterfaceCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

InterfaceCamera::InterfaceCamera(Vec2 referenceSize) : reference(glm::max(referenceSize, Vec2(1))) {
    SetScreenSize({int(reference.x), int(reference.y)});
}

float InterfaceCamera::ScaleFor(IVec2 pixels, Vec2 reference) {
    const Vec2 screen = glm::max(Vec2(pixels), Vec2(1));
    const Vec2 ref = glm::max(reference, Vec2(1));
    return std::min(screen.x / ref.x, screen.y / ref.y);
}

void InterfaceCamera::SetScreenSize(IVec2 pixels) {
    pixels = glm::max(pixels, IVec2(1));
    scale = ScaleFor(pixels, reference);
    canvasSize = Vec2(pixels) / scale;
    camera.SetScreenSize(pixels);
    camera.SetViewMatrix(Mat4(1));
    // Interface items may stand up to 1000 units before or behind the canvas plane.
    camera.SetProjectionMatrix(glm::orthoLH_ZO(0.0f, canvasSize.x, 0.0f, canvasSize.y, -1000.0f, 1000.0f));
}

}  // namespace Engine
