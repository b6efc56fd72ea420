#pragma once
// The base of components that place their node's children: it gathers the children that take part in layout,
// holds the padding and the alignment of the children within the free room, and reports its own minimum, preferred
// and flexible sizes to the layout above it. Any change to it or its children asks for a layout pass.
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

/// Room left free inside a layout group's rectangle, in canvas units.
struct LayoutPadding {
    DESCRIBED_STRUCT(LayoutPadding)

    float left = 0, right = 0, top = 0, bottom = 0;

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    bool operator==(const LayoutPadding&) const = default;
};

/// Where children sit when they leave room over: the first word is vertical, the second horizontal.
enum class LayoutAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
    DESCRIBED(LayoutGroup, Component)

public:
    const LayoutPadding& Padding() const { return padding; }
    void SetPadding(const LayoutPadding& value);
    LayoutAlignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(LayoutAlignment value);

    void CalculateLayoutInput(int axis) override;
    float LayoutValue(int axis, LayoutSize kind) const override;
    /// Asks for a layout pass over this group.
    void SetDirty();

protected:
    RectTransform& Rect() const;
    /// The children placed by the last CalculateLayoutInput, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totals[axis & 1][0]; }
    float TotalPreferred(int axis) const { return totals[axis & 1][1]; }
    float TotalFlexible(int axis) const { return totals[axis & 1][2]; }
    /// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
    float AlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpace` (without padding) starts along `axis`, from the left or top edge.
    float StartOffset(int axis, float requiredSpace) const;
    /// Places a child `position` units from the left (axis 0) or top (axis 1) edge, with `size` or its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectResized() override { SetDirty(); }

    LayoutPadding padding;
    LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren;
    float totals[2][3] = {};
};

}  // namespace Engine
