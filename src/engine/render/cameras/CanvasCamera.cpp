/*
 * Gives canvases their view by copying both matrices of an InterfaceCamera, which is kept between
 * calls and fitted to the current screen size on each request.
 */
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
    // The comparison uses limited values because InterfaceCamera stores them so: a wideHeight of
    // 2500 over a reference height of 1920 is kept as 1920, and comparing 2500 would rebuild it on
    // every call.
    const Vec2 ref = glm::max(reference, Vec2(1));
    if (interface.Reference() != ref ||
        interface.WideHeight() != (wideHeight > 0 ? std::min(wideHeight, ref.y) : ref.y))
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
