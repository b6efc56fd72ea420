/*
 * Sizes a row in two stages. CalculateLayoutInput gathers the children and stores the totals per
 * axis; SetLayout reads those totals back, so it depends on the calculation having run first.
 * GetPreferedSizeKoef splits the width into whole tiles for the flexible children and a scale for
 * the rest, and SetChildrenAlongAxis turns both into positions and sizes.
 */
#include "gui/layout/TiledLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Dravik {

DESCRIBE_ENUM(PreferedRounding, {"Round", 0}, {"Floor", 1}, {"Ceil", 2})
DESCRIBE(TiledLayoutGroup)

void TiledLayoutGroup::Describe(Engine::Type<TiledLayoutGroup>& type) {
    type.Field("TileSize", &TiledLayoutGroup::TileSize);
    type.Field("TotalSizeOffset", &TiledLayoutGroup::TotalSizeOffset);
    type.Field("Rounding", &TiledLayoutGroup::Rounding);
}

TiledLayoutGroup::ChildSizes TiledLayoutGroup::GetChildSizes(Engine::RectTransform& child, int axis, bool controlSize,
                                                             bool childForceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = Engine::LayoutSizeOf(child.GetNode(), axis, Engine::LayoutSize::Min);
        sizes.preferred = Engine::LayoutSizeOf(child.GetNode(), axis, Engine::LayoutSize::Preferred);
        // A NaN would spread through the sums to the whole row.
        if (std::isnan(sizes.preferred)) sizes.preferred = 0;
        sizes.flexible = Engine::LayoutSizeOf(child.GetNode(), axis, Engine::LayoutSize::Flexible);
    } else {
        sizes.min = sizes.preferred = child.SizeDelta()[axis & 1];
    }
    if (childForceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void TiledLayoutGroup::CalculateLayoutInput(int axis) {
    Engine::LayoutGroup::CalculateLayoutInput(axis);
    CalcAlongAxis(axis, false);
}

void TiledLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float p = padding.Along(axis);
    float min = p, preferred = p, flexible = 0;
    // Since the row is horizontal, widths add up while for heights the tallest child decides. The
    // padding is therefore counted once in the width sum but added to each child's height before
    // comparing.
    const bool crossAxis = isVertical != (axis == 1);
    for (Engine::RectTransform* child : RectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, axis == 0, false);
        if (crossAxis) {
            min = std::max(min, sizes.min + p);
            preferred = std::max(preferred, sizes.preferred + p);
            flexible = std::max(flexible, sizes.flexible);
        } else {
            min += sizes.min;
            preferred += sizes.preferred;
            flexible += sizes.flexible;
        }
    }
    SetLayoutInputForAxis(min, std::max(min, preferred), flexible, axis);
}

float TiledLayoutGroup::Round(float value) const {
    switch (Rounding) {
        case PreferedRounding::Ceil: return std::ceil(value);
        case PreferedRounding::Floor: return std::floor(value);
        case PreferedRounding::Round: return static_cast<float>(Engine::RoundHalfEven(value));
    }
    return value;
}

// Example: width 400, preferred 200 including padding 20, tile 45, no offset. The spare 200 is
// 4.44 tiles, rounded to 4, so flexSize is 180 and prefKoef is (400 - 180 - 20) / (200 - 20) =
// 1.11. The vertical axis has no tiles and gets a scale of 1.
TiledLayoutGroup::SizeKoef TiledLayoutGroup::GetPreferedSizeKoef(int axis) const {
    const Engine::Vec2 size = Rect().Size();
    if (axis == 1) return {1, size.y, 0};
    const float w = size.x, preferred = TotalPreferred(0), p = padding.Along(0);
    // Stands in for a tile size of 0, which is a divisor below.
    const float tile = TileSize != 0 ? TileSize : 1;
    const float n = Round((w - preferred) / tile);
    SizeKoef koef;
    koef.flexSize = std::max(0.0f, n * tile + TotalSizeOffset);
    // Without any preferred width there is nothing to scale.
    koef.prefKoef = preferred != p ? (w - koef.flexSize - p) / (preferred - p) : 1;
    koef.correction = std::max(0.0f, n) - (w - preferred) / tile;
    // With no tile to show, a row too narrow for its preferred width is not shrunk here;
    // SetChildrenAlongAxis already does that by moving from preferred toward minimum sizes through
    // t, and a scale below 1 would shrink it twice.
    if (koef.flexSize <= 0 && koef.prefKoef < 1) koef.prefKoef = 1;
    return koef;
}

void TiledLayoutGroup::SetLayout(int axis) { SetChildrenAlongAxis(axis, false); }

void TiledLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Engine::Vec2 rectSize = Rect().Size();
    const SizeKoef koef = GetPreferedSizeKoef(axis);
    // For heights, GetChildSizes reports the child's present height as both minimum and preferred
    // and the scale is 1, so size comes out as that height and the child is only positioned.
    if (isVertical != (axis == 1)) {
        const float inner = rectSize[axis] - padding.Along(axis);
        for (Engine::RectTransform* child : RectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis, axis == 0, false);
            const float upper = sizes.flexible > 0 ? koef.flexSize : sizes.preferred * koef.prefKoef;
            float size = inner;
            if (inner < upper)
                size = sizes.min * koef.prefKoef;
            else if (inner > upper)
                size = upper;
            const float start = StartOffset(axis, size) + AlignmentOnAxis(axis) * (size - child->SizeDelta()[axis]);
            SetChildAlongAxis(*child, axis, start);
        }
        return;
    }
    const float width = rectSize[axis];
    float pos = padding.left - AlignmentOnAxis(axis) * TileSize * koef.correction;
    if (TotalFlexible(axis) == 0 && width > TotalPreferred(axis))
        pos = StartOffset(axis, TotalPreferred(axis) - padding.Along(axis));
    // t runs from 0 at the total minimum width to 1 at the total preferred width. Equal totals
    // leave it at 0, which avoids dividing by zero.
    float t = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        t = std::clamp((width - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    // Width per unit of flexibility: a flexSize of 180 shared by two children of weight 1 gives
    // each 90.
    float m = 0;
    if (width > TotalPreferred(axis) && TotalFlexible(axis) > 0) m = koef.flexSize / TotalFlexible(axis);
    for (Engine::RectTransform* child : RectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, axis == 0, false);
        // In the example of GetPreferedSizeKoef t is 1, so a child preferring 90 gets 100, and the
        // tiles add 180 through m.
        const float size = sizes.min + t * (sizes.preferred * koef.prefKoef - sizes.min) + sizes.flexible * m;
        SetChildAlongAxis(*child, axis, pos, size);
        pos += size;
    }
}

}  // namespace Dravik
