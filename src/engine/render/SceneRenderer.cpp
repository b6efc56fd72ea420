#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SortingGroup.h"
#include "platform/FrameBuffer.h"
#include "platform/Image.h"

namespace Engine {

namespace {

DecodedImage DecodeFile(const std::string& path) {
    Image image = Image::Load(path);
    return {image.width, image.height, std::move(image.pixels)};
}

// The six planes of a view-projection's clip volume (z from 0 to 1), each as (normal, offset) with the inside
// positive.
struct Frustum {
    Vec4 planes[6];

    explicit Frustum(const Mat4& m) {
        const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
        const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
        const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
        const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
        planes[0] = row3 + row0;
        planes[1] = row3 - row0;
        planes[2] = row3 + row1;
        planes[3] = row3 - row1;
        planes[4] = row2;
        planes[5] = row3 - row2;
    }

    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            // The box's corner furthest along the plane's normal.
            const Vec3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                           plane.z >= 0 ? box.max.z : box.min.z};
            if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
        }
        return true;
    }
};

}  // namespace

SceneRenderer::SceneRenderer() : atlases({}, DecodeFile) { AtlasLibrary::SetMain(&atlases); }

SceneRenderer::~SceneRenderer() {
    if (AtlasLibrary::Main() == &atlases) AtlasLibrary::SetMain(nullptr);
}

Event<IVec2>& SceneRenderer::BeforeDraw() {
    static Event<IVec2> event;
    return event;
}

void SceneRenderer::Draw(IVec2 screen) { DrawCameras(nullptr, screen); }

void SceneRenderer::Draw(const FrameBuffer& target) { DrawCameras(&target, {target.Width(), target.Height()}); }

void SceneRenderer::DrawCameras(const FrameBuffer* target, IVec2 screen) {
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
    for (const SceneCamera* camera : cameras) {
        const Camera& view = camera->View();
        // A whole-target clear is the driver's fast path; a scissored one may be drawn as a quad.
        const PixelRect area = view.ViewportPixels();
        if (camera->ClearColor() && area == PixelRect{0, 0, screen.x, screen.y})
            device.Clear(*camera->ClearColor());
        else if (camera->ClearColor())
            device.Clear(*camera->ClearColor(), area);
        Gather(*camera, layers);
        renderer.Render(queue, view, target);
        ++stats.cameras;
    }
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
    queue.Clear();
    ++pass;
    const Frustum frustum(camera.View().ViewProjection());
    const bool anyGroups = SortingGroup::EnabledCount() > 0;
    RenderContext context{queue, camera, layers};
    Bounds bounds;
    const std::vector<Renderable*>& renderables = Renderable::Enabled();
    // By index: a renderable enabled or disabled while others submit changes the list under the loop.
    for (size_t i = 0; i < renderables.size(); ++i) {
        Renderable* renderable = renderables[i];
        if (!camera.DrawsLayer(renderable->GetNode().Layer())) continue;
        Guard("Renderable.Submit", [&] {
            if (renderable->WorldBounds(bounds) && !frustum.Touches(bounds)) {
                ++stats.culled;
                return;
            }
            SortingGroup* group = anyGroups ? SortingGroup::Around(renderable->GetNode()) : nullptr;
            context.group = group ? QueueGroup(*group, layers) : -1;
            renderable->Submit(context);
            ++stats.submitted;
        });
    }
}

}  // namespace Engine
