/*
 * Reports the space a grid needs and then places the children in it, one axis at a time with the
 * horizontal one first. The horizontal layout pass only sizes the cells; the vertical pass derives
 * rows and columns from the final rectangle and positions both axes. Setters change a field and
 * mark the layout dirty only when the value differs.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(GridLayoutGroup)
using GridCorner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;
using GridConstraint = GridLayoutGroup::Constraint;
DESCRIBE_ENUM(GridCorner, {"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3})
DESCRIBE_ENUM(GridAxis, {"Horizontal", 0}, {"Vertical", 1})
DESCRIBE_ENUM(GridConstraint, {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2})

namespace {

// How many cells of `cell` with `gap` between them fit in `room`; at least one.
int CellsThatFit(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing. Room 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // being lost to rounding, and a room too small for one cell still gives 1.
    return std::max(1, SaturatingCast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

// Rounds up, so a partly filled row counts: 7 children at 3 per row need 3 rows.
int CeilDivide(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

}  // namespace

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Field("startCorner", &GridLayoutGroup::startCorner);
    type.Field("startAxis", &GridLayoutGroup::startAxis);
    type.Field("constraint", &GridLayoutGroup::constraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount);
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (value == startCorner) return;
    startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    if (value == startAxis) return;
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    if (value == constraint) return;
    constraint = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // Raised to 1 before the comparison, so passing 0 when the count is 1 changes nothing.
    value = std::max(1, value);
    if (value == constraintCount) return;
    constraintCount = value;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(Vec2 value) {
    if (value == cellSize) return;
    cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 value) {
    if (value == spacing) return;
    spacing = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const int count = static_cast<int>(RectChildren().size());
    // Limited again here, because a subclass can write the protected field without the setter.
    const int fixed = std::max(1, constraintCount);
    const Vec2 cell = CellSize(), gap = Spacing();
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDivide(count, fixed);
        } else {
            // A flexible grid can shrink to one column but prefers to be about square: 10 children
            // ask for 4 columns.
            preferredColumns = SaturatingCast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column brings a gap and the surplus one is taken off. Three columns of 100 with
        // gaps of 10 and padding of 20 need 20 + 330 - 10 = 340.
        SetLayoutInputForAxis(padding.Along(0) + (cell.x + gap.x) * minColumns - gap.x,
                              padding.Along(0) + (cell.x + gap.x) * preferredColumns - gap.x, -1, 0);
        return;
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDivide(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // The row count follows from the rectangle's present width, so the width must be settled
        // before the vertical input is calculated. An inner width of 320 holds 3 cells of 100 with
        // gaps of 10, and 7 children then need 3 rows.
        minRows = CeilDivide(count, CellsThatFit(Rect().Size().x - padding.Along(0), cell.x, gap.x));
    }
    const float space = padding.Along(1) + (cell.y + gap.y) * minRows - gap.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) { SetCellsAlongAxis(axis); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const Vec2 cell = CellSize(), gap = Spacing();
    const auto& children = RectChildren();
    // Sizes first, on the horizontal pass; both axes are placed on the vertical one, once the width is known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // The zero offsets are provisional; the vertical pass sets the real positions.
            child->PlaceAlongAxis(0, 0, cell.x);
            child->PlaceAlongAxis(1, 0, cell.y);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    // With no children the clamps below would get an upper bound under their lower one, which
    // std::clamp does not allow.
    if (count == 0) return;
    const int fixed = std::max(1, constraintCount);
    const Vec2 size = Rect().Size();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        if (count > cellsX) cellsY = CeilDivide(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY) cellsX = CeilDivide(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - padding.Along(0), cell.x, gap.x);
        cellsY = CellsThatFit(size.y - padding.Along(1), cell.y, gap.y);
    }
    const bool horizontal = startAxis == Axis::Horizontal;
    // The number of cells laid along the start axis before the next row or column begins.
    const int perMainAxis = horizontal ? cellsX : cellsY;
    // Capped at what the children can fill, so that alignment works with the filled block and not
    // with the room available. With space for 5 columns and 3 children in rows, actualX is 3 and
    // actualY is 1.
    const int actualX =
        horizontal ? std::clamp(cellsX, 1, count) : std::clamp(cellsX, 1, CeilDivide(count, perMainAxis));
    const int actualY =
        horizontal ? std::clamp(cellsY, 1, CeilDivide(count, perMainAxis)) : std::clamp(cellsY, 1, count);
    // The block's size without padding: 3 cells of 100 with gaps of 10 are 320 wide.
    const Vec2 required{actualX * cell.x + (actualX - 1) * gap.x, actualY * cell.y + (actualY - 1) * gap.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        // In rows of 3, child 4 lands at x 1, y 1; in columns of 3 the two formulas trade places.
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        // Relies on the order of Corner: odd values are the right corners, 2 and 3 the lower ones.
        // From a right corner with 3 columns, column 0 becomes 2. Reordering the enum would mirror
        // the wrong axis.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cell.x + gap.x) * x, cell.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cell.y + gap.y) * y, cell.y);
    }
}

}  // namespace Engine
