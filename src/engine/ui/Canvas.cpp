#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/sorting/SortingLayers.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(Canvas)

namespace {

// Enabled canvases in the order they were enabled; drawing sorts them by layer and order.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint32_t FadePacked(uint32_t premultiplied, float alpha) {
    if (alpha >= 1) return premultiplied;
    if (!(alpha > 0)) return 0;
    const auto scale = static_cast<uint32_t>(alpha * 256.0f);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = (premultiplied >> shift) & 0xffu;
        out |= ((channel * scale) >> 8) << shift;
    }
    return out;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 max = glm::max(min, glm::min(a.Max(), b.Max()));
    return Rect::FromMinMax(min, max);
}

// Clip rectangles are kept in canvas units and handed to the renderer in pixels.
PixelRect ToPixels(Rect r, float scale) {
    r = {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
    const int x0 = SaturatingCast<int>(std::floor(r.x)), y0 = SaturatingCast<int>(std::floor(r.y));
    const int x1 = SaturatingCast<int>(std::ceil(r.x + r.width)), y1 = SaturatingCast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("overrideSorting", &Canvas::overrideSorting);
    // Before the rectangles and graphics of its node, so that they find it awake.
    type.ExecutionOrder(-950);
}

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting == value) return;
    overrideSorting = value;
    MarkHierarchyChanged(GetNode());
    dirty = true;
}

bool Canvas::IsRootCanvas() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Node* n = GetNode().Parent(); n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>()) root = c;
    return root;
}

Canvas* Canvas::DrawingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        const Node* parent = canvas->GetNode().Parent();
        Canvas* above = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
        if (!above) break;
        canvas = above;
    }
    return canvas;
}

void Canvas::MarkHierarchyChanged(Node& node) {
    Canvas* canvas = node.GetComponentInParent<Canvas>(true);
    if (!canvas) return;
    canvas->MarkDrawingDirty();
    // A canvas node itself also dirties the one it draws into, which leaves it or takes it back. Any other node's
    // nearest canvas above is the one just found.
    if (&canvas->GetNode() != &node) return;
    if (const Node* parent = node.Parent())
        if (Canvas* above = parent->GetComponentInParent<Canvas>(true)) above->MarkDrawingDirty();
}

void Canvas::MarkDrawingDirty() { DrawingCanvas()->dirty = true; }

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>())
        throw std::runtime_error(fmt::format("Canvas on {} needs a RectTransform", GetNode().Path()));
    // Only interface cameras draw canvases: the "UI" layer, or "UIOverlay" for a canvas that content puts there so
    // that a camera of its own draws it over the rest of the interface (a picture of the whole screen).
    static const int interfaceLayer = LayerFromName("UI"), overlayLayer = LayerFromName("UIOverlay");
    if (GetNode().Layer() != overlayLayer) GetNode().SetLayer(interfaceLayer);
}

void Canvas::OnEnable() {
    Renderable::OnEnable();
    // The scene renderer lays the interface out and builds what changed once a frame, before any camera draws.
    static const bool subscribed = [] {
        SceneRenderer::BeforeInterface().Add(Engine::Key("interface canvases"), [](IVec2 screen) {
            for (SceneCamera* camera : SceneCamera::Enabled())
                if (auto* canvasCamera = dynamic_cast<CanvasCamera*>(camera)) {
                    PrepareAll(canvasCamera->Interface());
                    return;
                }
            // Nothing draws canvases then, but pointer rays still find them.
            PrepareAll(screen);
        });
        return true;
    }();
    (void)subscribed;
    EnabledCanvases().push_back(this);
    MarkHierarchyChanged(GetNode());
    dirty = true;
}

void Canvas::OnDisable() {
    Renderable::OnDisable();
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    MarkHierarchyChanged(GetNode());
}

void Canvas::OnParentChanged() { MarkHierarchyChanged(GetNode()); }

void Canvas::FitScreen(const InterfaceCamera& camera) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    scaleFactor = camera.Scale();
    const Vec2 size = camera.CanvasSize();
    // World units are canvas units: the camera does the scaling.
    const Vec3 scale{1, 1, 1};
    if (GetNode().LocalScale() != scale) GetNode().SetLocalScale(scale);
    if (rect->AnchorMin() != Vec2(0) || rect->AnchorMax() != Vec2(0)) rect->SetAnchors(Vec2(0), Vec2(0));
    if (rect->Pivot() != Vec2(0)) rect->SetPivot(Vec2(0));
    if (rect->AnchoredPosition() != Vec2(0)) rect->SetAnchoredPosition(Vec2(0));
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

void Canvas::PrepareAll(IVec2 pixels) {
    InterfaceCamera camera;
    camera.SetScreenSize(pixels);
    PrepareAll(camera);
}

void Canvas::PrepareAll(const InterfaceCamera& camera) {
    if (AtlasLibrary* library = AtlasLibrary::Main()) library->SetInterfaceScale(camera.Scale());
    // By index: a hook that answers a resize may enable or disable canvases.
    const auto& canvases = EnabledCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (canvas->IsRootCanvas()) Guard("Canvas.FitScreen", [&] { canvas->FitScreen(camera); });
    }
    for (size_t i = 0; i < canvases.size(); ++i) {
        if (!canvases[i]->IsRootCanvas()) canvases[i]->scaleFactor = canvases[i]->RootCanvas()->scaleFactor;
    }
    LayoutRebuilder::RebuildDirty();
    // Laying out one text can grow its font's atlas, which moves the glyphs of texts built before it: those are
    // built again, at most twice, since the atlas only grows to its largest size.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < canvases.size(); ++i) {
            Canvas* canvas = canvases[i];
            if (canvas->DrawingCanvas() == canvas) Guard("Canvas.Prepare", [&] { canvas->Prepare(); });
        }
        if (!Text::MarkMovedGlyphs()) break;
    }
    FontLibrary::Upload();
}

bool Canvas::Changed() const {
    if (dirty) return true;
    for (const Entry& entry : entries) {
        if (!entry.graphic || entry.graphic->VerticesDirty() ||
            entry.graphic->GetNode().TransformVersion() > builtVersion)
            return true;
    }
    for (const Ref<Node>& mask : masks) {
        if (!mask || mask->TransformVersion() > builtVersion) return true;
    }
    return false;
}

void Canvas::Prepare() {
    // Taps order canvases by their layer, also those not drawn yet (frames run undrawn between screenshots).
    if (DrawingCanvas() == this) layerIndex = Key(SortingLayers::Main()).layer;
    if (Changed()) Rebuild();
}

void Canvas::Rebuild() {
    entries.clear();
    clipRects.clear();
    masks.clear();
    geometry.Begin();
    builtVersion = GetNode().TransformVersion();
    // What groups and masks above this canvas do to it still counts when it draws on its own.
    float alpha = 1;
    bool blocks = true;
    int clip = -1;
    for (Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (const CanvasGroup* group = n->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
            if (group->IgnoreParentGroups()) break;
        }
    }
    std::vector<RectMask2D*> outer;
    for (Node* n = GetNode().Parent(); n; n = n->Parent())
        if (RectMask2D* mask = n->GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled() && RectOf(*n))
            outer.push_back(mask);
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) {
        const Rect bounds = RectOf((*it)->GetNode())->WorldBounds();
        clipRects.push_back(clip < 0 ? bounds : Intersect(clipRects[clip], bounds));
        clip = geometry.AddClip(ToPixels(clipRects.back(), scaleFactor));
        masks.emplace_back((*it)->GetNode());
    }
    // The root canvas is the screen, in the units every canvas below it places its graphics in.
    const Canvas* root = RootCanvas();
    const RectTransform* screen = root ? RectOf(root->GetNode()) : nullptr;
    visibleArea = screen ? screen->WorldBounds() : Rect{};
    if (!screen || !(visibleArea.width > 0) || !(visibleArea.height > 0))
        visibleArea = {-std::numeric_limits<float>::max() / 4, -std::numeric_limits<float>::max() / 4,
                       std::numeric_limits<float>::max() / 2, std::numeric_limits<float>::max() / 2};
    batcher.Begin();
    Collect(GetNode(), alpha, clip, blocks);
    batcher.Write(geometry);
    geometry.End();
    dirty = false;
}

void Canvas::Collect(Node& node, float alpha, int clip, bool blocksRaycasts) {
    if (!node.ActiveInHierarchy()) return;
    if (&node != &GetNode()) {
        if (const Canvas* inner = node.GetComponent<Canvas>();
            inner && (!inner->Component::Enabled() || inner->overrideSorting))
            return;
    }
    builtVersion = std::max(builtVersion, node.TransformVersion());
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        blocksRaycasts =
            group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocksRaycasts && group->BlocksRaycasts();
    }
    if (const RectMask2D* mask = node.GetComponent<RectMask2D>(); mask && mask->Enabled() && RectOf(node)) {
        const Rect bounds = RectOf(node)->WorldBounds();
        clipRects.push_back(clip < 0 ? bounds : Intersect(clipRects[clip], bounds));
        clip = geometry.AddClip(ToPixels(clipRects.back(), scaleFactor));
        masks.emplace_back(node);
    }
    if (Graphic* graphic = node.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        entries.push_back({Ref<Graphic>(graphic), clip, blocksRaycasts});
        Guard("Canvas.Append", [&] { Append(*graphic, alpha, clip); });
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), alpha, clip, blocksRaycasts);
}

void Canvas::Append(Graphic& graphic, float alpha, int clip) {
    const std::vector<Vertex>& mesh = graphic.Mesh();
    const auto quads = static_cast<uint32_t>(mesh.size() / 4);
    if (quads == 0 || !(alpha > 0)) return;
    const Mat4& toWorld = graphic.GetNode().LocalToWorld();
    // A graphic wholly off the screen or outside its mask (a picture beside a phone's width, a list row scrolled
    // away) is left out: it would show nothing, and asking for its texture would bring its atlas's detail in.
    Vec2 low = {mesh[0].x, mesh[0].y}, high = low;
    for (uint32_t i = 1; i < quads * 4; ++i) {
        low = glm::min(low, Vec2(mesh[i].x, mesh[i].y));
        high = glm::max(high, Vec2(mesh[i].x, mesh[i].y));
    }
    Vec2 placedLow{std::numeric_limits<float>::max()}, placedHigh{std::numeric_limits<float>::lowest()};
    for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const Vec2 placed = Vec2(toWorld * Vec4(corner, 0, 1));
        placedLow = glm::min(placedLow, placed);
        placedHigh = glm::max(placedHigh, placed);
    }
    const Rect& shown = clip >= 0 ? clipRects[static_cast<size_t>(clip)] : visibleArea;
    if (placedHigh.x < shown.x || placedHigh.y < shown.y || placedLow.x > shown.x + shown.width ||
        placedLow.y > shown.y + shown.height)
        return;
    Vertex* out = batcher.Add(graphic.Material(), graphic.MainTexture(), clip, quads * 4);
    for (uint32_t i = 0; i < quads * 4; ++i) {
        const Vertex& v = mesh[i];
        const Vec4 p = toWorld * Vec4(v.x, v.y, v.z, 1);
        out[i] = {p.x, p.y, p.z, v.u, v.v, FadePacked(v.color, alpha)};
    }
}

void Canvas::Submit(RenderContext& context) {
    if (DrawingCanvas() != this) return;
    const SortKey key = Key(context.layers);
    layerIndex = key.layer;
    context.queue.AddCanvas(geometry, key, context.group, Properties());
}

void Canvas::GraphicsAt(Vec2 screen, std::vector<Graphic*>& out) {
    // Kept between calls: a ray is cast for every pointer event.
    static std::vector<Canvas*> drawing;
    drawing.clear();
    const auto& enabled = EnabledCanvases();
    // Front first: higher layers and orders draw on top, and among equals the one submitted later.
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it)
        if ((*it)->DrawingCanvas() == *it) drawing.push_back(*it);
    std::stable_sort(drawing.begin(), drawing.end(), [](const Canvas* a, const Canvas* b) {
        return a->layerIndex != b->layerIndex ? a->layerIndex > b->layerIndex : a->SortingOrder() > b->SortingOrder();
    });
    for (Canvas* canvas : drawing) {
        for (auto it = canvas->entries.rbegin(); it != canvas->entries.rend(); ++it) {
            Graphic* graphic = it->graphic.Get();
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget() || !it->blocksRaycasts)
                continue;
            const Vec2 point = screen / canvas->scaleFactor;
            if (it->clip >= 0 && !canvas->clipRects[static_cast<size_t>(it->clip)].Contains(point)) continue;
            if (graphic->Raycast(point)) out.push_back(graphic);
        }
    }
}

bool Canvas::DrawsOver(Canvas& other) {
    const Canvas* front = DrawingCanvas();
    const Canvas* back = other.DrawingCanvas();
    if (front == back) return false;
    if (front->layerIndex != back->layerIndex) return front->layerIndex > back->layerIndex;
    if (front->SortingOrder() != back->SortingOrder()) return front->SortingOrder() > back->SortingOrder();
    // Among equals the one enabled later is submitted later.
    const auto& enabled = EnabledCanvases();
    return std::find(enabled.begin(), enabled.end(), front) > std::find(enabled.begin(), enabled.end(), back);
}

}  // namespace Engine
