/*
 * Looks for given elements on a board and, on request, hands their views to the tutorial as UI
 * targets. Begin scans the board and listens for additions only if the scan finds nothing. Both
 * ways lead either straight to completion or through SetTarget to a delayed AppendTargets, which
 * completes the step. IsTarget is the shared filter for the scan and the event.
 */
#include "tasks/tutorial_steps/board/TutorialConditionWaitItemInBoard.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "core/queue/Delay.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE_ENUM(WaitItemMode, {"Enabled", 0}, {"Disabled", 1}, {"Any", 2})

DESCRIBE(TutorialConditionWaitItemInBoard)
void TutorialConditionWaitItemInBoard::Describe(Engine::Type<TutorialConditionWaitItemInBoard>& type) {
    type.Field("mergeContext", &TutorialConditionWaitItemInBoard::mergeContext);
    type.Field("data", &TutorialConditionWaitItemInBoard::_data);
    type.Field("setAsTarget", &TutorialConditionWaitItemInBoard::setAsTarget);
    type.Field("mode", &TutorialConditionWaitItemInBoard::mode);
}

bool TutorialConditionWaitItemInBoard::IsTarget(const IElement& element) const {
    if (std::find(_data.begin(), _data.end(), element.Data()) == _data.end()) return false;
    switch (mode) {
        case WaitItemMode::Enabled: return element.IsEnable() && element.CanMove();
        // Disabled needs both flags to be false. An element that is enabled but cannot move
        // therefore fits neither Enabled nor Disabled, only Any.
        case WaitItemMode::Disabled: return !element.IsEnable() && !element.CanMove();
        case WaitItemMode::Any: return true;
    }
    return false;
}

void TutorialConditionWaitItemInBoard::Begin() {
    MergeContext* context = BoardStepLookup::Board(mergeContext);
    board = context ? context->_board : nullptr;
    UIMerge* window = mergeContext ? BoardStepLookup::WindowOf(mergeContext) : nullptr;
    // A missing window is no error yet: AppendTargets looks again, and without `setAsTarget` the
    // window is not needed at all.
    uiBoard = Engine::Ref<UIBoard>(window ? window->UIBoard() : nullptr);
    if (!board) {
        Engine::Log::Error("{}: the player has no board entity {}", name(), mergeContext ? mergeContext->Name() : "");
        Complete();
        return;
    }
    // Matches are collected first, so targets can be set for all of them together and Complete is
    // not called from inside the board's iteration.
    std::vector<ElementPtr> found;
    board->ForEach([this, &found](const ElementPtr& element) {
        if (IsTarget(*element)) found.push_back(element);
    });
    if (found.empty()) {
        waiting = true;
        board->OnElementAdded().Add(this, &TutorialConditionWaitItemInBoard::Added);
    } else if (setAsTarget) {
        SetTarget(std::move(found));
    } else {
        Complete();
    }
}

void TutorialConditionWaitItemInBoard::Added(const ElementPtr& element) {
    // `waiting` makes the first match count once; elements that do not match leave both the flag
    // and the subscription in place.
    if (!waiting || !element || !IsTarget(*element)) return;
    waiting = false;
    board->OnElementAdded().Remove(this, &TutorialConditionWaitItemInBoard::Added);
    if (setAsTarget) {
        // The scan in Begin found no match, so the new element is the only target.
        SetTarget({element});
    } else {
        Complete();
    }
}

void TutorialConditionWaitItemInBoard::SetTarget(std::vector<ElementPtr> elements) {
    // The views of elements placed this frame are made on the next one.
    Delay::Call([step = Engine::Ref<TutorialConditionWaitItemInBoard>(this), elements = std::move(elements)] {
        // The call comes later, so the step is tested again: one that has stopped playing
        // meanwhile must not add targets or complete.
        if (step && step->IsPlaying()) step->AppendTargets(elements);
    });
}

void TutorialConditionWaitItemInBoard::AppendTargets(const std::vector<ElementPtr>& elements) {
    // The window may have opened after Begin, so the lookup is repeated before giving up.
    if (!uiBoard) {
        UIMerge* window = BoardStepLookup::WindowOf(mergeContext);
        uiBoard = Engine::Ref<UIBoard>(window ? window->UIBoard() : nullptr);
    }
    if (!uiBoard) {
        Engine::Log::Error("{}: no merge window shows the board {}", name(), mergeContext->Name());
        Complete();
        return;
    }
    TutorialUITargets& targets = UITargets();
    for (const ElementPtr& element : elements)
        if (UIBoardElement* view = uiBoard->ViewOf(element.get())) targets.emplace_back(&view->GetNode());
    Complete();
}

void TutorialConditionWaitItemInBoard::End() {
    if (board) board->OnElementAdded().Remove(this, &TutorialConditionWaitItemInBoard::Added);
    waiting = false;
}

}  // namespace Dravik
