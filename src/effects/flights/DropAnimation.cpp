/*
 * Ends an item effect through DropAnimator, which acts on the pooling mode in its settings.
 */
#include "effects/flights/DropAnimation.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"

namespace Dravik {

DESCRIBE(DropAnimation)

void DropAnimation::Describe(Engine::Type<DropAnimation>&) {}

void DropAnimation::Despawn() { DropAnimator::DespawnParticleEffect(this); }

}  // namespace Dravik
