/*
 * Overwrites the world rotation in each Update, undoing a turn inherited from a parent.
 */
#include "visuals/transform/LookDown.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(LookDown)
DESCRIBE(LookDownKeepAngles)

void LookDown::Describe(Engine::Type<LookDown>&) {}

void LookDown::OnStart() { GetNode().SetWorldRotation(Engine::Quat(1, 0, 0, 0)); }

void LookDown::Update() { GetNode().SetWorldRotation(Engine::Quat(1, 0, 0, 0)); }

void LookDownKeepAngles::Describe(Engine::Type<LookDownKeepAngles>&) {}

// Does not call the base OnStart, which would clear the rotation before its angles are read.
void LookDownKeepAngles::OnStart() { identity = Engine::ToEulerDegrees(GetNode().WorldRotation()); }

void LookDownKeepAngles::Update() { GetNode().SetWorldRotation(Engine::EulerDegrees({identity.x, identity.y, 0})); }

}  // namespace Dravik
