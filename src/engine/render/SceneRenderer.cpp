#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/SceneLoader.h"
#include "platform/graphics/FrameBuffer.h"

namespace Engine {

namespace {

// How far ahead gathering fetches, and how much of each object: a sprite renderer and the placement of a node take
// a few 64-byte lines each.
constexpr size_t kPrefetchAhead = 8;
constexpr int kRenderableLines = 6, kNodeLines = 3;
// Full atlas detail sent before each frame, after the frame that first drew from the small levels: a few
// milliseconds of decompressing and copying on a slow device.
constexpr size_t kDetailBytesPerFrame = size_t(4) << 20;

void Prefetch(const void* object, int lines) {
    const auto* bytes = static_cast<const char*>(object);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * 64);
}

}  // namespace

SceneRenderer::SceneRenderer() : atlases({}) { AtlasLibrary::SetMain(&atlases); }

SceneRenderer::~SceneRenderer() {
    if (AtlasLibrary::Main() == &atlases) AtlasLibrary::SetMain(nullptr);
}

Event<IVec2>& SceneRenderer::BeforeDraw() {
    static Event<IVec2> event;
    return event;
}

Event<IVec2>& SceneRenderer::BeforeInterface() {
    static Event<IVec2> event;
    return event;
}

void SceneRenderer::Draw(IVec2 screen) { DrawCameras(nullptr, screen); }

void SceneRenderer::Draw(const FrameBuffer& target) { DrawCameras(&target, {target.Width(), target.Height()}); }

void SceneRenderer::DrawCameras(const FrameBuffer* target, IVec2 screen) {
    atlases.RefineDetail(kDetailBytesPerFrame);
    stats = {};
    device.ResetStats();
    renderer.ResetStats();
    SceneCamera::SetScreenSize(screen);
    BeforeDraw().Raise(screen);
    device.BindTarget(target);
    cameras.assign(SceneCamera::Enabled().begin(), SceneCamera::Enabled().end());
    // Insertion keeps ties in their order and, unlike a stable sort, needs no buffer: there are only a few cameras.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->Depth() < cameras[j - 1]->Depth(); --j)
            std::swap(cameras[j], cameras[j - 1]);
    if (cameras.empty()) device.Clear({0, 0, 0, 1});
    const SortingLayers& layers = Layers();
    static const int interfaceLayer = LayerFromName("UI"), overlayLayer = LayerFromName("UIOverlay");
    bool interfacePrepared = false;
    for (const SceneCamera* camera : cameras) {
        const bool drawsInterface = camera->DrawsLayer(interfaceLayer) || camera->DrawsLayer(overlayLayer);
        // Under an interface that covers the screen, the world would be drawn only to be hidden.
        if (SceneCamera::ScreenCovered() && !drawsInterface) continue;
        if (drawsInterface && !interfacePrepared) {
            // The world's draws go to the device first, so that it works on them while the interface is laid out
            // and its pictures are sent.
            if (stats.cameras > 0) device.Flush();
            interfacePrepared = true;
            BeforeInterface().Raise(screen);
        }
        // A camera with a texture of its own draws there, over the same share of it as of the screen.
        const FrameBuffer* into = camera->TargetTexture() ? camera->TargetTexture().get() : target;
        Camera view = camera->View();
        const IVec2 size = into == target ? screen : IVec2{into->Width(), into->Height()};
        view.SetScreenSize(size);
        device.BindTarget(into);
        // A whole-target clear is the driver's fast path; a scissored one may be drawn as a quad.
        const PixelRect area = view.ViewportPixels();
        if (camera->ClearColor() && area == PixelRect{0, 0, size.x, size.y})
            device.Clear(*camera->ClearColor());
        else if (camera->ClearColor())
            device.Clear(*camera->ClearColor(), area);
        Gather(*camera, layers);
        renderer.Render(queue, view, into);
        ++stats.cameras;
    }
    if (!interfacePrepared) BeforeInterface().Raise(screen);
    stats.batches = renderer.Stats().batches;
    stats.drawCalls = device.Stats().drawCalls;
}

int SceneRenderer::QueueGroup(SortingGroup& group, const SortingLayers& layers) {
    if (const int known = group.QueueGroup(pass); known >= 0) return known;
    SortingGroup* outer = group.Outer();
    const int parent = outer ? QueueGroup(*outer, layers) : -1;
    const int id = queue.AddGroup(group.Key(layers), parent);
    group.SetQueueGroup(pass, id);
    return id;
}

void SceneRenderer::Gather(const SceneCamera& camera, const SortingLayers& layers) {
    queue.Clear(camera.View().Forward());
    ++pass;
    const Frustum frustum(camera.View().ViewProjection());
    const bool anyGroups = SortingGroup::EnabledCount() > 0;
    RenderContext context{queue, camera, layers, frustum};
    // A flat projection keeps w at 1: its vertical scale times half the viewport's height is pixels per unit.
    if (const Mat4 projection = camera.View().ProjectionMatrix(); projection[2][3] == 0 && projection[3][3] == 1)
        context.pixelsPerUnit = std::abs(projection[1][1]) * float(camera.View().ViewportPixels().height) / 2;
    const std::vector<Renderable*>& renderables = Renderable::Enabled();
    // By index: a renderable enabled or disabled while others submit changes the list under the loop.
    for (size_t i = 0; i < renderables.size(); ++i) {
        // Renderables and nodes lie all over memory; asking for the ones a few steps ahead hides the wait.
        if (i + kPrefetchAhead < renderables.size()) Prefetch(renderables[i + kPrefetchAhead], kRenderableLines);
        if (i + kPrefetchAhead / 2 < renderables.size())
            Prefetch(renderables[i + kPrefetchAhead / 2]->NodePtr(), kNodeLines);
        Renderable* renderable = renderables[i];
        if (!camera.DrawsLayer(renderable->GetNode().Layer())) continue;
        Guard("Renderable.Submit", [&] {
            SortingGroup* group = anyGroups ? SortingGroup::Around(renderable->GetNode()) : nullptr;
            context.group = group ? QueueGroup(*group, layers) : -1;
            if (renderable->Gather(context))
                ++stats.submitted;
            else
                ++stats.culled;
        });
    }
}

}  // namespace Engine
