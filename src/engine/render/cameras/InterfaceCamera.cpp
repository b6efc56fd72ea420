#include "engine/render/cameras/InterfaceCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

InterfaceCamera::InterfaceCamera(Vec2 referenceSize, float wide)
    : reference(glm::max(referenceSize, Vec2(1))), wideHeight(wide > 0 ? std::min(wide, reference.y) : reference.y) {
    SetScreenSize({int(reference.x), int(reference.y)});
}

float InterfaceCamera::ScaleFor(IVec2 pixels, Vec2 reference, float wideHeight) {
    const Vec2 screen = glm::max(Vec2(pixels), Vec2(1));
    const Vec2 ref = glm::max(reference, Vec2(1));
    // From a square screen to 16:9 the height shown falls from the reference's to `wideHeight`, without a jump.
    const float widening = std::clamp((screen.x / screen.y - 1.0f) / (16.0f / 9.0f - 1.0f), 0.0f, 1.0f);
    const float least = wideHeight > 0 ? std::min(wideHeight, ref.y) : ref.y;
    const float height = ref.y + (least - ref.y) * widening;
    return std::min(screen.x / ref.x, screen.y / height);
}

void InterfaceCamera::SetScreenSize(IVec2 pixels) {
    pixels = glm::max(pixels, IVec2(1));
    scale = ScaleFor(pixels, reference, wideHeight);
    canvasSize = Vec2(pixels) / scale;
    camera.SetScreenSize(pixels);
    camera.SetViewMatrix(Mat4(1));
    // Interface items may stand up to 1000 units before or behind the canvas plane.
    camera.SetProjectionMatrix(glm::orthoLH_ZO(0.0f, canvasSize.x, 0.0f, canvasSize.y, -1000.0f, 1000.0f));
}

}  // namespace Engine
