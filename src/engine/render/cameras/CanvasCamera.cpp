#include "engine/render/cameras/CanvasCamera.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

DESCRIBE(CanvasCamera)

void CanvasCamera::Describe(Type<CanvasCamera>& type) {
    type.Field("reference", &CanvasCamera::reference);
    type.Field("wideHeight", &CanvasCamera::wideHeight);
}

CanvasCamera::CanvasCamera() : SceneCamera(1u << LayerFromName("UI")) { SetDepth(100); }

const InterfaceCamera& CanvasCamera::Interface() const {
    if (interface.Reference() != glm::max(reference, Vec2(1)) ||
        interface.WideHeight() != std::clamp(wideHeight, 1.0f, interface.Reference().y))
        interface = InterfaceCamera(reference, wideHeight);
    interface.SetScreenSize(ScreenSize());
    return interface;
}

void CanvasCamera::Place(Camera& camera) const {
    const Camera& canvas = Interface().Camera();
    camera.SetViewMatrix(canvas.ViewMatrix());
    camera.SetProjectionMatrix(canvas.ProjectionMatrix());
}

}  // namespace Engine
