/*
 * Looks up entities of the current player by their definitions and writes them into the target
 * list that later steps read.
 */
#include "tasks/tutorial_steps/TutorialActionSetEntityTarget.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"
#include "tasks/tutorial_steps/TutorialTargetSteps.h"

namespace Dravik {

DESCRIBE(TutorialActionSetEntityTarget)
void TutorialActionSetEntityTarget::Describe(Engine::Type<TutorialActionSetEntityTarget>& type) {
    type.Field("entities", &TutorialActionSetEntityTarget::entities);
    type.Field("clearTargets", &TutorialActionSetEntityTarget::clearTargets);
}

void TutorialActionSetEntityTarget::Begin() {
    TutorialTargets& targets = Targets();
    // The list is emptied before the player is looked up, so without a player, or with nothing
    // found, it stays empty.
    if (clearTargets) targets.clear();
    Player* player = Player::Current();
    PlayerEntities* registry = player ? EntitiesHelpers::Entities(player) : nullptr;
    for (const EntityData* definition : entities)
        if (EntityBase* found = registry && definition ? registry->GetEntity(definition) : nullptr)
            targets.emplace_back(found);
    // Comes last so that it works on the finished list.
    RefreshTargetPermissions(*this);
    Complete();
}

}  // namespace Dravik
