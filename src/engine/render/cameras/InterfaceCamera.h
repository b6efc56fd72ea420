#pragma once
#include "engine/render/cameras/Camera.h"

namespace Engine {

/// The camera of screen-space canvases. A canvas is laid out in units of a 1080x1920 reference screen, scaled so that
/// the whole reference fits the window: a taller phone keeps the reference's width, a tablet its height, so nothing
/// laid out for the reference is cut off. Given a `wideHeight`, a landscape screen shows fewer units of height, down
/// to that at 16:9 and beyond, so that its interface is not shrunk to a strip; what is laid out there must fit it.
/// The spare room widens or heightens the canvas. Canvas coordinates have the origin at the bottom left.
class InterfaceCamera {
public:
    explicit InterfaceCamera(Vec2 reference = {1080, 1920}, float wideHeight = 0);

    void SetScreenSize(IVec2 pixels);
    /// Screen pixels per canvas unit for a screen of `pixels`.
    static float ScaleFor(IVec2 pixels, Vec2 reference, float wideHeight = 0);

    /// Screen pixels per canvas unit.
    float Scale() const { return scale; }
    /// The canvas in units: at least the reference on both sides.
    Vec2 CanvasSize() const { return canvasSize; }
    Vec2 Reference() const { return reference; }
    /// The fewest units of height a landscape screen shows: the reference's unless given.
    float WideHeight() const { return wideHeight; }
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scale; }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scale; }
    const Engine::Camera& Camera() const { return camera; }

private:
    Vec2 reference;
    float wideHeight;
    Vec2 canvasSize;
    float scale = 1;
    Engine::Camera camera;
};

}  // namespace Engine
