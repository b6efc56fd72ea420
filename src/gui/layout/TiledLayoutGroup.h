#pragma once
// A row whose flexible width is a whole number of tiles.
#include "engine/ui/layout/LayoutGroup.h"

namespace Dravik {

enum class PreferedRounding { Round, Floor, Ceil };

/// Lays its children out in one row without spacing so that the flexible child, which draws a repeating
/// pattern, gets a whole number of tiles; the other children are scaled to fill the rest. With no preferred
/// width among the children they keep their own.
class TiledLayoutGroup : public Engine::LayoutGroup {
    DESCRIBED(TiledLayoutGroup, Engine::LayoutGroup)

public:
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    struct SizeKoef {
        float prefKoef = 1, flexSize = 0, correction = 0;
    };

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    ChildSizes GetChildSizes(Engine::RectTransform& child, int axis, bool controlSize, bool childForceExpand) const;
    SizeKoef GetPreferedSizeKoef(int axis) const;
    float Round(float value) const;

private:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float TileSize = 45;
    float TotalSizeOffset = 0;
    PreferedRounding Rounding = PreferedRounding::Round;
};

}  // namespace Dravik
