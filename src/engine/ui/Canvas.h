#pragma once
// The surface that interface graphics draw on. A root canvas (one with no canvas above it) fills the screen: it is
// laid out in units of a 1080x1920 reference and scaled to the window, so its world units are screen pixels. A
// canvas below it draws with it, unless it overrides sorting and draws on its own; disabling a canvas hides what it
// draws and leaves its objects running. A graphic that fails to build is logged and left out of the frame.
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/render/CanvasGeometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class FrameBuffer;
class Graphic;
class Renderer;
class RenderQueue;
class SortingLayers;

class Canvas : public Component {
    DESCRIBED(Canvas, Component)

public:
    /// Canvas units per side of the reference screen.
    static constexpr Vec2 kReference{1080, 1920};
    /// Screen pixels per canvas unit for a screen of `pixels`: the shorter sides of screen and reference are matched,
    /// unless that would push the longer side of the reference off the screen.
    static float ScaleFor(IVec2 pixels, Vec2 reference = kReference);

    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    /// The canvas whose geometry holds this one's graphics: itself when it is a root or overrides sorting.
    Canvas* DrawingCanvas();
    /// Screen pixels per canvas unit of the root canvas.
    float ScaleFactor() const { return scaleFactor; }

    /// Asks for the geometry to be rebuilt before the next draw.
    void MarkDirty() { dirty = true; }
    /// Tells the drawing canvas above `node` that what it draws changed (activation, order, parent).
    static void MarkHierarchyChanged(Node& node);

    /// Sizes root canvases to the screen, runs the layout of what changed and rebuilds changed geometry.
    static void PrepareAll(IVec2 screenPixels);
    /// Adds every enabled drawing canvas to `queue`, each as one sorting group.
    static void SubmitAll(RenderQueue& queue, const SortingLayers& layers);
    /// Prepares, submits and draws every canvas in pixel units onto `target` (null: the window).
    static void DrawAll(Renderer& renderer, RenderQueue& queue, IVec2 screenPixels,
                        const FrameBuffer* target = nullptr);
    /// The raycast targets under a screen point (pixels, origin bottom left), front first; graphics in a group that
    /// does not block raycasts, clipped away or outside their rectangle are left out.
    static void GraphicsAt(Vec2 screen, std::vector<Graphic*>& out);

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
    void FitScreen(IVec2 pixels);
    void MarkDrawingDirty();

    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    float scaleFactor = 1;
    // The sorting layer's place as last submitted, so that raycasts see canvases in drawing order.
    int layerIndex = 0;
    bool dirty = true;
    uint64_t builtVersion = 0;
    CanvasGeometry geometry;
    std::vector<Entry> entries;
    std::vector<Rect> clipRects;
    std::vector<Ref<Node>> masks;
};

}  // namespace Engine
