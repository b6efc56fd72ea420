/*
 * Listens to the global item event from Begin to End and completes on the first positive change
 * that is not experience. The player argument is ignored, so the event counts whichever player it
 * reports.
 */
#include "tasks/tutorial_steps/TutorialConditionAnyCollected.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(TutorialConditionAnyCollected)
void TutorialConditionAnyCollected::Describe(Engine::Type<TutorialConditionAnyCollected>&) {}

void TutorialConditionAnyCollected::Begin() {
    PlayerItems::ItemUpdatedEventEndGlobal.Add(this, &TutorialConditionAnyCollected::ItemUpdated);
}

void TutorialConditionAnyCollected::ItemUpdated(Dravik::Player*, int32_t id, double count, Engine::Node*, DisplayType,
                                                bool) {
    const ItemDatabase* table = ItemDatabase::Instance();
    // Without an item table the experience id cannot be known, and then a gain of any id completes
    // the step.
    if (count > 0 && (!table || id != table->expId())) Complete();
}

void TutorialConditionAnyCollected::End() {
    PlayerItems::ItemUpdatedEventEndGlobal.Remove(this, &TutorialConditionAnyCollected::ItemUpdated);
}

}  // namespace Dravik
