#pragma once
// Rows and columns: children one after another along the main axis with `spacing` between them, each as wide as
// its layout sizes allow when the group controls that axis, and sharing out room over by their flexible sizes.
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    DESCRIBED(HorizontalOrVerticalLayoutGroup, LayoutGroup)

public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    bool ChildControlWidth() const { return childControlWidth; }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildForceExpand(bool width, bool height);
    void SetChildControl(bool width, bool height);

protected:
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    /// A child's sizes along `axis`: its layout sizes when the group controls its size, else its current size.
    virtual ChildSizes GetChildSizes(RectTransform& child, int axis, bool controlSize, bool childForceExpand) const;
    /// Sums the children's sizes along `axis` into the group's own; `isVertical` names the main axis.
    virtual void CalcAlongAxis(int axis, bool isVertical);
    virtual void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
};

/// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    DESCRIBED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

/// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    DESCRIBED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace Engine
