#pragma once
// The cameras of a scene: components that place an Engine::Camera and say what it draws.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/cameras/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {

class FrameBuffer;
class Key;

/// A camera in the scene. Each frame the scene renderer draws every enabled camera, lowest depth first: it clears
/// the camera's viewport when the camera has a clear colour, then draws the renderables whose node layer is in its
/// culling mask, into its target texture when it has one (a later camera can show that texture) and else to the
/// screen. Screen coordinates are pixels of the window (origin bottom left); viewport coordinates run 0 to 1
/// over the camera's part of it; z is the distance along the view axis in world units. Explicit matrices replace
/// the computed ones until cleared.
class SceneCamera : public Component {
    DESCRIBED(SceneCamera, Component)

public:
    /// Enabled cameras on active nodes, in the order they were enabled.
    static const std::vector<SceneCamera*>& Enabled();
    /// The first enabled camera of a kind, or null.
    template <typename T>
    static T* FirstEnabled() {
        for (SceneCamera* camera : Enabled())
            if (auto* found = dynamic_cast<T*>(camera)) return found;
        return nullptr;
    }
    /// The size of the screen in pixels that conversions use; the scene renderer sets it each frame.
    static void SetScreenSize(IVec2 pixels);
    static IVec2 ScreenSize();

    /// Whether some opaque interface covers the whole screen (ScreenCover): then only the cameras that draw the
    /// interface layer draw. `owner` says so or takes it back.
    static void SetCovered(Key owner, bool covered);
    static bool ScreenCovered();

    /// The camera as it stands now.
    const Camera& View() const;
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    const std::optional<Color>& ClearColor() const { return clearColor; }
    void SetClearColor(std::optional<Color> color) { clearColor = color; }
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    /// Whether the camera draws objects of a node layer.
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }
    /// The part of the screen it draws to, 0 to 1 on each side.
    const Rect& Viewport() const { return viewport; }
    void SetViewport(const Rect& normalised) { viewport = normalised; }

    /// The texture it draws into instead of the screen; null draws to the screen. Its viewport covers the same share
    /// of the texture as of the screen.
    const std::shared_ptr<FrameBuffer>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<FrameBuffer> texture) { targetTexture = std::move(texture); }

    void SetViewMatrix(std::optional<Mat4> view) { explicitView = view; }
    void SetProjectionMatrix(std::optional<Mat4> projection) { explicitProjection = projection; }
    Mat4 ViewMatrix() const { return View().ViewMatrix(); }
    Mat4 ProjectionMatrix() const { return View().ProjectionMatrix(); }

    Vec3 WorldToScreen(const Vec3& world) const { return View().WorldToScreen(world); }
    Vec3 ScreenToWorld(const Vec3& screen) const { return View().ScreenToWorld(screen); }
    Vec3 WorldToViewport(const Vec3& world) const { return View().WorldToViewport(world); }
    Vec3 ViewportToWorld(const Vec3& viewport) const { return View().ViewportToWorld(viewport); }
    Vec2 ScreenToViewport(Vec2 screen) const { return View().ScreenToViewport(screen); }
    Vec2 ViewportToScreen(Vec2 viewport) const { return View().ViewportToScreen(viewport); }
    Ray ScreenPointToRay(Vec2 screen) const { return View().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vec2 viewport) const { return View().ViewportPointToRay(viewport); }

protected:
    explicit SceneCamera(uint32_t defaultMask = ~0u) : cullingMask(defaultMask) {}
    /// Sets the projection and placement of `camera`, whose screen size and viewport are already set.
    virtual void Place(Camera& camera) const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    int depth = 0;
    std::optional<Color> clearColor;
    uint32_t cullingMask;
    Rect viewport{0, 0, 1, 1};
    std::optional<Mat4> explicitView;
    std::optional<Mat4> explicitProjection;
    std::shared_ptr<FrameBuffer> targetTexture;
    mutable Camera camera;
};

}  // namespace Engine
