#pragma once
#include "engine/render/cameras/InterfaceCamera.h"
#include "engine/render/cameras/SceneCamera.h"

namespace Engine {

/// The camera of screen-space canvases: canvas units of a reference screen (1080x1920 by default) scaled so that
/// the reference fits the screen (a landscape one shows down to `wideHeight` units of height, when given), origin at
/// the bottom left; it ignores its node's placement. It draws only the "UI" node layer, after the world cameras (depth
/// 100), without clearing.
class CanvasCamera : public SceneCamera {
    DESCRIBED(CanvasCamera, SceneCamera)

public:
    CanvasCamera();

    /// The interface camera for the current screen size: scale and canvas size.
    const InterfaceCamera& Interface() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return Interface().ScreenToCanvas(screen); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return Interface().CanvasToScreen(canvas); }

protected:
    void Place(Camera& camera) const override;

private:
    Vec2 reference{1080, 1920};
    float wideHeight = 0;
    mutable InterfaceCamera interface;
};

}  // namespace Engine
