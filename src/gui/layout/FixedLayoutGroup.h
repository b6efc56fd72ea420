#pragma once
// A layout that puts each child on a marker.
#include <vector>

#include "base/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Dravik {

/// Puts each child exactly on the marker of its position (the last marker serves the children past the end):
/// the child takes the marker's world position and rotation. Without markers it leaves its children alone.
class FixedLayoutGroup : public Engine::LayoutGroup {
    DESCRIBED(FixedLayoutGroup, Engine::LayoutGroup)

public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    std::vector<Engine::Ref<Engine::RectTransform>> Positions;
};

}  // namespace Dravik
