/*
 * Reaches a board's bubble spawner through the window that shows the board, sets its enable flag
 * and completes in the same call.
 */
#include "tasks/tutorial_steps/board/TutorialActionSetBubbleSpawnerActivity.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIMerge.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialActionSetBubbleSpawnerActivity)
void TutorialActionSetBubbleSpawnerActivity::Describe(Engine::Type<TutorialActionSetBubbleSpawnerActivity>& type) {
    type.Field("isActive", &TutorialActionSetBubbleSpawnerActivity::isActive);
    type.Field("boardData", &TutorialActionSetBubbleSpawnerActivity::boardData);
}

void TutorialActionSetBubbleSpawnerActivity::Begin() {
    // Without boardData this is the registered merge window. With it, a window must already have
    // that board as its context; the player merely owning the board is not enough.
    UIMerge* window = BoardStepLookup::WindowOf(boardData);
    MergeContext* context = window ? window->Context() : nullptr;
    if (context && context->BubbleSpawner()) {
        context->BubbleSpawner()->spawnerEnable = isActive;
    } else {
        Engine::Log::Error("{}: {}", name(), window ? "the merge window shows no board" : "no merge window");
    }
    Complete();
}

}  // namespace Dravik
