#pragma once
// The surface that interface graphics draw on. A root canvas (one with no canvas above it) fills the screen in the
// units of the scene's CanvasCamera (a 1080x1920 reference scaled to the window); a canvas puts its node on the
// "UI" layer that camera draws. A canvas below it draws with it, unless it overrides sorting and draws on its own,
// sorted by its sorting layer and order. Disabling a canvas hides what it draws and leaves its objects running.
// A graphic that fails to build is logged and left out of the frame.
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/render/CanvasGeometry.h"
#include "engine/render/Renderable.h"
#include "engine/ui/CanvasBatcher.h"

namespace Engine {

class Graphic;
class InterfaceCamera;

class Canvas final : public Renderable {
    DESCRIBED(Canvas, Renderable)

public:
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    /// The canvas whose geometry holds this one's graphics: itself when it is a root or overrides sorting.
    Canvas* DrawingCanvas();
    /// Screen pixels per canvas unit of the root canvas.
    float ScaleFactor() const { return scaleFactor; }
    /// A screen point (pixels, origin bottom left) on the canvas plane in world units, and back: what dragging an
    /// object under a finger needs, with RectTransform::WorldToLocal.
    Vec3 ScreenToWorld(Vec2 screen) const { return {screen / scaleFactor, 0}; }
    Vec2 WorldToScreen(Vec3 world) const { return Vec2(world) * scaleFactor; }

    /// Asks for the geometry to be rebuilt before the next draw.
    void MarkDirty() { dirty = true; }
    /// Tells the drawing canvas above `node` that what it draws changed (activation, order, parent).
    static void MarkHierarchyChanged(Node& node);

    /// Sizes root canvases to the screen as `camera` sees it, runs the layout of what changed and rebuilds changed
    /// geometry; the scene renderer calls it before each frame's drawing.
    static void PrepareAll(const InterfaceCamera& camera);
    /// The same for a screen of `pixels` seen by a canvas camera of the standard reference.
    static void PrepareAll(IVec2 pixels);
    /// The raycast targets under a screen point (pixels, origin bottom left), front first; graphics in a group that
    /// does not block raycasts, clipped away or outside their rectangle are left out.
    static void GraphicsAt(Vec2 screen, std::vector<Graphic*>& out);
    /// Whether this canvas's graphics are drawn over `other`'s, in the order rays see them; false when both draw
    /// on the same canvas.
    bool DrawsOver(Canvas& other);

    void Submit(RenderContext& context) override;

    const CanvasGeometry& Geometry() const { return geometry; }
    /// Rebuilds the geometry now when anything under the canvas changed since the last build.
    void Prepare();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    struct Entry {
        Ref<Graphic> graphic;
        int clip;
        bool blocksRaycasts;
    };

    bool Changed() const;
    void Rebuild();
    void Collect(Node& node, float alpha, int clip, bool blocksRaycasts);
    void Append(Graphic& graphic, float alpha, int clip);
    void FitScreen(const InterfaceCamera& camera);
    void MarkDrawingDirty();

    bool overrideSorting = false;

    float scaleFactor = 1;
    // The sorting layer's place as last submitted, so that raycasts see canvases in drawing order.
    int layerIndex = 0;
    bool dirty = true;
    uint64_t builtVersion = 0;
    CanvasGeometry geometry;
    CanvasBatcher batcher;
    std::vector<Entry> entries;
    std::vector<Rect> clipRects;
    std::vector<Ref<Node>> masks;
    // The screen in canvas units as the last build saw it: graphics wholly outside it are not drawn.
    Rect visibleArea;
};

}  // namespace Engine
