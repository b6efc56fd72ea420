#include "engine/render/cameras/CanvasCamera.h"

#include "base/Describe.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

DESCRIBE(CanvasCamera)

void CanvasCamera::Describe(Type<CanvasCamera>& type) { type.Field("reference", &CanvasCamera::reference); }

CanvasCamera::CanvasCamera() : SceneCamera(1u << LayerFromName("UI")) { SetDepth(100); }

const InterfaceCamera& CanvasCamera::Interface() const {
    if (interface.Reference() != glm::max(reference, Vec2(1))) interface = InterfaceCamera(reference);
    interface.SetScreenSize(ScreenSize());
    return interface;
}

void CanvasCamera::Place(Camera& camera) const {
    const Camera& canvas = Interface().Camera();
    camera.SetViewMatrix(canvas.ViewMatrix());
    camera.SetProjectionMatrix(canvas.ProjectionMatrix());
}

}  // namespace Engine
