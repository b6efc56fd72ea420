#pragma once
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Moves its object under `NewParent` when it comes alive, keeping its world placement; with `TrackPosition` it
/// keeps following its old parent. Without a new parent, or with the same one, it removes itself; an object
/// without a parent has nothing to follow and is only moved.
class TransformReparent : public Engine::Component {
    DESCRIBED(TransformReparent, Engine::Component)

public:
    Engine::Ref<Engine::Node> NewParent;
    bool TrackPosition = false;

protected:
    void OnCreate() override;

private:
    Engine::Routine Follow();

    Engine::Ref<Engine::Node> originalParent;
    Engine::Vec3 originalPosition{0};
};

}  // namespace Dravik
