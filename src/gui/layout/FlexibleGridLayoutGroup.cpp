/*
 * Turns authored grid measures into measures for the container's present size.
 */
#include "gui/layout/FlexibleGridLayoutGroup.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(FlexibleGridLayoutGroup)

void FlexibleGridLayoutGroup::Describe(Engine::Type<FlexibleGridLayoutGroup>& type) {
    type.Field("presetSize", &FlexibleGridLayoutGroup::presetSize);
}

// With a preset width of 800 and a container 1200 wide, an authored 100 becomes 150; the height
// has its own ratio.
Engine::Vec2 FlexibleGridLayoutGroup::SizeFromPreset(Engine::Vec2 authored) const {
    const Engine::Vec2 container = Rect().Size();
    for (int axis = 0; axis < 2; ++axis)
        if (presetSize[axis] != 0) authored[axis] *= container[axis] / presetSize[axis];
    return authored;
}

}  // namespace Dravik
