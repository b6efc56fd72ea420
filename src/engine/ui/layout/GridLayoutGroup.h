#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a chosen corner. The number of
// columns (or rows) is fixed by `constraint` or follows from the width; a count below 1 counts as 1.
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
    DESCRIBED(GridLayoutGroup, LayoutGroup)

public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value);
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value);
    Engine::GridLayoutGroup::Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value);
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value);
    /// The cell size and spacing used for placing; a subclass may scale them.
    virtual Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    virtual Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    void SetCellsAlongAxis(int axis);

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
};

}  // namespace Engine
