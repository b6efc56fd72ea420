#pragma once
// An interface part that hides the whole screen.
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Marks a part of the interface that covers the whole screen with opaque pictures (a full-screen window over the
/// world). In each frame in which it is active and drawn at full opacity, the cameras that do not draw the
/// interface skip their work, since nothing of theirs would show; they stay enabled, so conversions through them
/// still work. As soon as it fades, even a little, or is disabled, they draw again in that same frame.
class ScreenCover : public Component {
    DESCRIBED(ScreenCover, Component)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check(IVec2 screen);
};

}  // namespace Engine
