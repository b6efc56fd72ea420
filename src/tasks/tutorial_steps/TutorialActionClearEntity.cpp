/*
 * Finds one entity of the configured type among the current player's entities, destroys it and
 * completes the step in the same call.
 */
#include "tasks/tutorial_steps/TutorialActionClearEntity.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"

namespace Dravik {

DESCRIBE(TutorialActionClearEntity)
void TutorialActionClearEntity::Describe(Engine::Type<TutorialActionClearEntity>& type) {
    type.Field("Entity", &TutorialActionClearEntity::Entity).Required();
}

void TutorialActionClearEntity::Begin() {
    PlayerEntities* entities = PlayerEntities::Current();
    // The condition covers both pointers: a missing entity store or an unset Entity gives null and
    // skips the removal.
    if (EntityBase* found = entities && Entity ? entities->GetEntity(Entity) : nullptr) found->Destroy(false, true);
    Complete();
}

}  // namespace Dravik
