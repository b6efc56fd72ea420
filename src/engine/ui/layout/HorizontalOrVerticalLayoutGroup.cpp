/*
 * Lays children out in a row or a column with the same code, where isVertical and the axis
 * together tell whether sizes add up or overlap. CalcAlongAxis totals the children's minimum,
 * preferred and flexible sizes, and SetChildrenAlongAxis divides the real size by those totals, so
 * an axis must be calculated before it is laid out. Both read child sizes through GetChildSizes,
 * which keeps the totals and the placement consistent.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(HorizontalOrVerticalLayoutGroup)
DESCRIBE(HorizontalLayoutGroup)
DESCRIBE(VerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    type.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    type.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    type.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    type.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>&) {}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>&) {}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (value == spacing) return;
    spacing = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    childForceExpandWidth = width;
    childForceExpandHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    childControlWidth = width;
    childControlHeight = height;
    SetDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    RectTransform& child, int axis, bool controlSize, bool childForceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutSizeOf(child.GetNode(), axis, LayoutSize::Min);
        sizes.preferred = LayoutSizeOf(child.GetNode(), axis, LayoutSize::Preferred);
        sizes.flexible = LayoutSizeOf(child.GetNode(), axis, LayoutSize::Flexible);
    } else {
        // A child whose size is not controlled counts with its present size, as both minimum and
        // preferred, so it is not squeezed in the calculation.
        sizes.min = sizes.preferred = child.Size()[axis & 1];
    }
    // Forced expansion gives a child a flexible share of at least 1; one that reports 3 keeps its
    // 3.
    if (childForceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = padding.Along(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the axis across the layout: height for a row, width for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            // Across the layout the children lie side by side, so the largest one decides.
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added a spacing, one too many. Children of 50 and 70 with spacing 10 and padding
    // 20 come to 20 + 60 + 80 - 10 = 150. An empty group added none, and subtracting would leave
    // it less than its padding.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum when a child reports a smaller
    // preferred size.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Rect().Size()[axis & 1];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - padding.Along(axis);
        for (RectTransform* child : RectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            // A flexible child may fill the inner size, while others stop at their preferred size.
            // With 200 inside, a minimum of 50 and a preferred size of 120, the result is 200 or
            // 120. The inner std::max keeps the upper bound from dropping below the minimum, as
            // std::clamp requires.
            const float required =
                std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 120 in a slot of 200 at
                // alignment 0.5 moves in by 40.
                SetChildAlongAxis(*child, axis, start + (required - child->Size()[axis & 1]) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - TotalPreferred(axis);
    // Room beyond the preferred total either moves the whole block by the alignment, when nothing
    // is flexible, or is shared out by flexible size. A surplus of 100 over shares of 1 and 3
    // gives 25 per unit, so 25 and 75.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // The total includes the padding, so it is taken off to get the size of the children
            // alone.
            position = StartOffset(axis, TotalPreferred(axis) - padding.Along(axis));
        } else if (TotalFlexible(axis) > 0) {
            perFlexible = surplus / TotalFlexible(axis);
        }
    }
    float minToPreferred = 0;
    // Tells how far children grow from minimum to preferred: totals of 100 and 200 in a size of
    // 150 give 0.5. Equal totals would divide by zero and are skipped. Below the minimum total the
    // result is 0, so children hold their minimum and run past the edge.
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->Size()[axis & 1]) * alignment);
        }
        // Advances by the calculated slot even when the child keeps another size, so the slots
        // still match the totals.
        position += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    // As a row, widths add up and the tallest child sets the height.
    CalcAlongAxis(axis, false);
}

void VerticalLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    // As a column, heights add up and the widest child sets the width.
    CalcAlongAxis(axis, true);
}

}  // namespace Engine
