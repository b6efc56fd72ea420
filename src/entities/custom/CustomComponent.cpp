/*
 * Supplies the default life-cycle steps that concrete add-ons inherit or override.
 */
#include "entities/custom/CustomComponent.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "entities/EntityBase.h"

namespace Dravik {

DESCRIBE(CustomComponent)
void CustomComponent::Describe(Engine::Type<CustomComponent>&) {}

void CustomComponent::Init(EntityBase& entity) { owner = Engine::Ref<EntityBase>(&entity); }

// Matches queued calls by this object's address, so only those queued under that key are
// withdrawn.
void CustomComponent::OnRemove() { Delay::RemoveQueue(Engine::Key(this)); }

Engine::JsonObject CustomComponent::Serialize() const { return Engine::WriteFields(*this); }

}  // namespace Dravik
