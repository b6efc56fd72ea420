#pragma once
// Staggered appearance of the entries of a list.
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Dravik {

class GUIItem;

/// Holds the animators of an entry's view still for a delay that grows with the entry's position in its list,
/// so that a list's entries appear one after another. Left empty in content, `Owner` is the nearest entry above
/// and `Animators` every animator below, inactive ones included.
class GUIItemAnimDelay final : public Engine::Component {
    DESCRIBED(GUIItemAnimDelay, Engine::Component)

public:
    /// Seconds: 0.12 i − 0.01 i², which peaks at 0.36 for 6 and is zero or negative (the next frame) from 12.
    static float GetDelayForIndex(int index);

    Engine::Ref<GUIItem> Owner;
    std::vector<Engine::Ref<Engine::Animator>> Animators;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine Appear();
    void SetSpeed(float speed);
};

}  // namespace Dravik
