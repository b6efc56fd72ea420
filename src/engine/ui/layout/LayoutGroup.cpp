/*
 * Supplies what the concrete groups share: the list of children to place, the totals reported
 * upwards, and the arithmetic of padding and alignment. A pass first calls CalculateLayoutInput,
 * where a derived group fills the totals through SetLayoutInputForAxis, and later SetLayout, which
 * places the gathered children. Changes to the settings only queue a rebuild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(LayoutPadding)
DESCRIBE(LayoutGroup)
DESCRIBE_ENUM(LayoutAlignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
              {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})

void LayoutPadding::Describe(Type<LayoutPadding>& type) {
    type.Field("left", &LayoutPadding::left);
    type.Field("right", &LayoutPadding::right);
    type.Field("top", &LayoutPadding::top);
    type.Field("bottom", &LayoutPadding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::SetPadding(const LayoutPadding& value) {
    if (value == padding) return;
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(LayoutAlignment value) {
    if (value == childAlignment) return;
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

RectTransform& LayoutGroup::Rect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        throw std::runtime_error(fmt::format("{} on {} needs a RectTransform", GetType().Name(), GetNode().Path()));
    return *rect;
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The list is built in the x pass and reused for y, so axis 0 has to be calculated first.
    if (axis != 0) return;
    rectChildren.clear();
    for (const auto& child : GetNode().Children())
        if (TakesPartInLayout(*child)) rectChildren.push_back(RectOf(*child));
}

// The columns follow the order of LayoutSize: Min, Preferred, Flexible. SetLayoutInputForAxis
// writes them in that order too.
float LayoutGroup::LayoutValue(int axis, LayoutSize kind) const { return totals[axis & 1][static_cast<int>(kind)]; }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totals[axis & 1][0] = min;
    totals[axis & 1][1] = preferred;
    totals[axis & 1][2] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // The values run row by row, three to a row: MiddleRight is 5, so x gives 5 % 3 = 2, hence 1,
    // and y gives 5 / 3 = 1, hence 0.5.
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    // With a width of 100, padding of 10 on both sides and content of 40, the surplus is 40 and
    // centred content starts at 10 + 20 = 30. Content too large makes the surplus negative, so
    // centred or right-aligned children start before the padding.
    const float surplus = Rect().Size()[axis & 1] - (requiredSpace + padding.Along(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.PlaceAlongAxis(axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    child.PlaceAlongAxis(axis, position);
}

}  // namespace Engine
