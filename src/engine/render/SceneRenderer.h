#pragma once
// Turning the scene into frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "platform/graphics/GraphicsDevice.h"

namespace Engine {

class FrameBuffer;
class SceneCamera;
class SortingGroup;

/// What the last frame drew.
struct SceneRenderStats {
    uint32_t cameras = 0;
    /// Renderables that submitted, summed over the cameras, and those a camera's view left out.
    uint32_t submitted = 0;
    uint32_t culled = 0;
    uint32_t batches = 0;
    uint32_t drawCalls = 0;
};

/// Draws the scene: every enabled camera, lowest depth first (ties in the order they were enabled), clears its
/// viewport when it has a clear colour, gathers the enabled renderables whose layer it draws and whose bounds touch
/// its view into one queue, and hands that to the one batcher. With no camera the frame is cleared black. Needs the
/// window's GL context for its whole life; while it lives its atlas library is the one sprites load from. A
/// renderable that throws is logged and left out; the rest of the frame still draws. A steady frame allocates nothing.
class SceneRenderer : public Object {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws into the window's back buffer of `screen` pixels.
    void Draw(IVec2 screen);
    /// Draws into an off-screen target, at its size.
    void Draw(const FrameBuffer& target);

    GraphicsDevice& Device() { return device; }
    Engine::Renderer& Renderer() { return renderer; }
    SortingLayers& Layers() { return renderer.Layers(); }
    AtlasLibrary& Atlases() { return atlases; }
    const SceneRenderStats& Stats() const { return stats; }
    /// Raised with the screen size at the start of every Draw, before any camera gathers: what decides which cameras
    /// draw (an interface that covers the screen) is asked here.
    static Event<IVec2>& BeforeDraw();
    /// Raised with the screen size once in every Draw, just before the first camera that draws the interface layers
    /// gathers (after the cameras when none does): the interface lays itself out and builds its geometry here. The
    /// cameras before it have handed their draws to the device by then, which carries them out meanwhile.
    static Event<IVec2>& BeforeInterface();

private:
    void DrawCameras(const FrameBuffer* target, IVec2 screen);
    void Gather(const SceneCamera& camera, const SortingLayers& layers);
    int QueueGroup(SortingGroup& group, const SortingLayers& layers);

    GraphicsDevice device;
    Engine::Renderer renderer{device};
    AtlasLibrary atlases;
    RenderQueue queue;
    std::vector<SceneCamera*> cameras;
    uint64_t pass = 0;
    SceneRenderStats stats;
};

}  // namespace Engine
