#pragma once
#include "engine/render/Camera.h"

namespace Engine {

/// The camera of screen-space canvases. A canvas is laid out in units of a 1080x1920 reference screen, scaled so the
/// whole reference fits the window; the spare room on the other side widens or heightens the canvas. Canvas
/// coordinates have the origin at the bottom left of the screen.
class InterfaceCamera {
public:
    explicit InterfaceCamera(Vec2 reference = {1080, 1920});

    void SetScreenSize(IVec2 pixels);

    /// Screen pixels per canvas unit.
    float Scale() const { return scale; }
    /// The canvas in units: at least the reference on both sides.
    Vec2 CanvasSize() const { return canvasSize; }
    Vec2 Reference() const { return reference; }
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scale; }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scale; }
    const Engine::Camera& Camera() const { return camera; }

private:
    Vec2 reference;
    Vec2 canvasSize;
    float scale = 1;
    Engine::Camera camera;
};

}  // namespace Engine
