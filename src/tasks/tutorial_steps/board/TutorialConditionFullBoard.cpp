/*
 * Ends once IsFull() differs from `invert`. Begin tests this first and subscribes to a board event
 * only if the step must wait. The event handler and the per-frame update both go through Check,
 * which repeats the test, and End drops the subscriptions.
 */
#include "tasks/tutorial_steps/board/TutorialConditionFullBoard.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialConditionFullBoard)
void TutorialConditionFullBoard::Describe(Engine::Type<TutorialConditionFullBoard>& type) {
    type.Field("boardData", &TutorialConditionFullBoard::boardData);
    type.Field("invert", &TutorialConditionFullBoard::invert);
}

void TutorialConditionFullBoard::Begin() {
    mergeContext = Engine::Ref<MergeContext>(BoardStepLookup::Board(boardData));
    if (!mergeContext || !mergeContext->Board()) {
        Engine::Log::Error("{}: the player has no board entity {}", name(), boardData ? boardData->Name() : "");
        Complete();
        return;
    }
    Dravik::Board& board = *mergeContext->Board();
    // One inequality serves both uses: with `invert` false a full board passes (true != false),
    // with `invert` true a board with a free cell does (false != true).
    if (board.IsFull() != invert) {
        Complete();
        return;
    }
    if (invert) {
        board.OnElementRemoved().Add(this, &TutorialConditionFullBoard::Changed);
        EnableUpdate();
    } else {
        board.OnElementAdded().Add(this, &TutorialConditionFullBoard::Changed);
    }
}

void TutorialConditionFullBoard::Check() {
    if (mergeContext && mergeContext->Board() && mergeContext->Board()->IsFull() != invert) Complete();
}

void TutorialConditionFullBoard::End() {
    if (mergeContext && mergeContext->Board()) {
        // Begin added at most one of these two handlers, so both are removed whatever `invert`
        // says.
        mergeContext->Board()->OnElementRemoved().Remove(this, &TutorialConditionFullBoard::Changed);
        mergeContext->Board()->OnElementAdded().Remove(this, &TutorialConditionFullBoard::Changed);
    }
}

}  // namespace Dravik
