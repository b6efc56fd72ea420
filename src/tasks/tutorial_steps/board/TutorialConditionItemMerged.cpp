/*
 * Listens to the shared MergeTools::OnMerge event from Begin to End, so a merge made before Begin
 * does not count.
 */
#include "tasks/tutorial_steps/board/TutorialConditionItemMerged.h"

#include "base/Describe.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ElementDataCodec.h"

namespace Dravik {

DESCRIBE(TutorialConditionItemMerged)
void TutorialConditionItemMerged::Describe(Engine::Type<TutorialConditionItemMerged>& type) {
    type.Field("targetData", &TutorialConditionItemMerged::targetData);
}

void TutorialConditionItemMerged::Begin() { MergeTools::OnMerge.Add(this, &TutorialConditionItemMerged::Merged); }

void TutorialConditionItemMerged::Merged(IBoard*, const ElementPtr& result) {
    // Without `targetData` even a merge with a null result completes the step; with it a null
    // result is passed over.
    if (!targetData || (result && result->Data() == targetData)) Complete();
}

void TutorialConditionItemMerged::End() { MergeTools::OnMerge.Remove(this, &TutorialConditionItemMerged::Merged); }

}  // namespace Dravik
