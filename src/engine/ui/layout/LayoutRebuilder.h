#pragma once
// Runs automatic layout once a frame for the rectangles that changed. A change marks the highest layout group of
// an unbroken chain above it; the frame's pass rebuilds each marked root once: sizes bottom-up and placement
// top-down, horizontally and then vertically. A failing component is logged and the pass goes on.
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

class Node;
class RectTransform;

class LayoutRebuilder {
public:
    /// Queues the layout around `rect` for the next pass. Changes made by a rebuild to the rectangles it is placing
    /// are not queued again.
    static void MarkForRebuild(RectTransform& rect);
    /// Rebuilds every queued root; called once a frame before drawing.
    static void RebuildDirty();
    /// Rebuilds the layout below `rect` now, for code that reads sizes in the same frame.
    static void ForceRebuild(RectTransform& rect);
    /// How many roots have been rebuilt since start, for tests and the heads-up counters.
    static uint64_t RebuildCount();
    static size_t PendingCount();
    /// Drops the queue (tests).
    static void Clear();
};

/// Reads the layout sizes of a node: the best answer of its layout elements, 0 when none has one (flexible too),
/// and a preferred size never below the minimum.
float LayoutSizeOf(const Node& node, int axis, LayoutSize kind);

/// Whether a layout group places this node: active, with a rectangle, not ignoring layout.
bool TakesPartInLayout(const Node& node);

}  // namespace Engine
