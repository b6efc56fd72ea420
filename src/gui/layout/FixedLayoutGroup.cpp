/*
 * Places children by copying marker transforms, with no size calculation of its own.
 */
#include "gui/layout/FixedLayoutGroup.h"

#include <algorithm>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(FixedLayoutGroup)

void FixedLayoutGroup::Describe(Engine::Type<FixedLayoutGroup>& type) {
    type.Field("Positions", &FixedLayoutGroup::Positions);
}

void FixedLayoutGroup::CalculateLayoutInput(int axis) {
    // Gathering the children once is enough; the group reports no sizes of its own.
    if (axis == 0) Engine::LayoutGroup::CalculateLayoutInput(axis);
}

void FixedLayoutGroup::SetLayout(int axis) {
    // Position and rotation are written whole, so one of the two axis passes is enough. The empty
    // check also keeps size() - 1 below from wrapping around.
    if (axis != 1 || Positions.empty()) return;
    const std::vector<Engine::RectTransform*>& children = RectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 markers, the fifth child (i = 4) gets marker 2.
        Engine::RectTransform* marker = Positions[std::min(i, Positions.size() - 1)].Get();
        if (!marker || !children[i]) continue;
        Engine::Node& child = children[i]->GetNode();
        child.SetWorldRotation(marker->GetNode().WorldRotation());
        child.SetWorldPosition(marker->GetNode().WorldPosition());
    }
}

}  // namespace Dravik
