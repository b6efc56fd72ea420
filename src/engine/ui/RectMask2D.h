#pragma once
// Clips everything drawn below its node to its rectangle (axis-aligned in screen pixels) and keeps pointer rays
// outside it from reaching them. Nested masks clip to their overlap.
#include "engine/scene/Component.h"

namespace Engine {

class RectMask2D : public Component {
    DESCRIBED(RectMask2D, Component)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
