/*
 * Reorders the funnel of a board entity by sending elements to the back until the wanted one
 * leads. The board comes from the player's entities, so no merge window has to exist.
 */
#include "tasks/tutorial_steps/board/TutorialActionSetFirstInFunnel.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialActionSetFirstInFunnel)
void TutorialActionSetFirstInFunnel::Describe(Engine::Type<TutorialActionSetFirstInFunnel>& type) {
    type.Field("elementData", &TutorialActionSetFirstInFunnel::elementData);
    type.Field("boardData", &TutorialActionSetFirstInFunnel::boardData);
}

void TutorialActionSetFirstInFunnel::Begin() {
    MergeContext* context = BoardStepLookup::Board(boardData);
    Funnel* funnel = context ? context->Funnel() : nullptr;
    if (!funnel) {
        Engine::Log::Error("{}: the player has no board entity {}", name(), boardData ? boardData->Name() : "");
        Complete();
        return;
    }
    // The loop below changes the funnel, so it walks this copy, which also keeps the original
    // order.
    const std::vector<ElementPtr> queue = funnel->Elements();
    const auto found =
        std::find_if(queue.begin(), queue.end(), [this](const ElementPtr& e) { return e && e->Data() == elementData; });
    if (found != queue.end()) {
        // Each of the others goes round to the back, so the found one ends up first.
        for (const ElementPtr& element : queue) {
            // Compares the elements themselves, not their data, so a second element of the same
            // kind goes round like the others.
            if (element == *found) continue;
            funnel->Remove(element.get());
            funnel->Add(element);
        }
    }
    Complete();
}

}  // namespace Dravik
