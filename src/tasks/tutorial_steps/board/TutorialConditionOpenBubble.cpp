/*
 * Waits for one bubble to be bought or to run out of time. Begin picks the bubble from the shown
 * board, subscribes to one of the two events and may set its price factor to zero. End removes
 * both handlers and puts the price factor back, so it has to run after each Begin that changed it.
 */
#include "tasks/tutorial_steps/board/TutorialConditionOpenBubble.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/states/Timer.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialConditionOpenBubble)
void TutorialConditionOpenBubble::Describe(Engine::Type<TutorialConditionOpenBubble>& type) {
    type.Field("onlySelected", &TutorialConditionOpenBubble::onlySelected);
    type.Field("byTimer", &TutorialConditionOpenBubble::byTimer);
    type.Field("freeSpeedup", &TutorialConditionOpenBubble::freeSpeedup);
    type.Field("WindowType", &TutorialConditionOpenBubble::WindowType);
}

void TutorialConditionOpenBubble::Begin() {
    // The bubbles of an earlier run are gone or belong to another lesson.
    targetElements.clear();
    pricesChanged = false;
    mergeContext = Engine::Ref<MergeContext>(BoardStepLookup::ShownBoard(WindowType, name()));
    if (!mergeContext) {
        Complete();
        return;
    }
    Dravik::Board& board = *mergeContext->Board();
    if (onlySelected) {
        // The cast gives null for a selected element of another class and for no selection, and
        // the list then stays empty.
        if (auto bubble = std::dynamic_pointer_cast<BubbleElement>(board.SelectedElement()))
            targetElements.push_back(std::move(bubble));
    } else {
        for (const ElementPtr& element : board.Elements()) {
            if (auto bubble = std::dynamic_pointer_cast<BubbleElement>(element)) {
                targetElements.push_back(std::move(bubble));
                break;
            }
        }
    }
    // Nothing is subscribed on this path, so a bubble that appears or is selected later is not
    // noticed in this run.
    if (targetElements.empty()) return;
    if (byTimer) {
        for (const auto& bubble : targetElements)
            bubble->DelayTimer().OnTimerEnd().Add(this, &TutorialConditionOpenBubble::TimerEnded);
        // The timer mode ends here, so `freeSpeedup` has no effect with it and a purchase is not
        // listened for.
        return;
    }
    if (freeSpeedup) {
        for (const auto& bubble : targetElements) {
            // One saved value is enough because Begin puts at most one bubble in the list; with
            // more, the last factor would overwrite the others.
            defaultPriceCoef = bubble->PriceCoef;
            bubble->PriceCoef = 0;
        }
        pricesChanged = true;
    }
    BubbleElement::OnBubbleBuyed.Add(this, &TutorialConditionOpenBubble::Bought);
}

void TutorialConditionOpenBubble::Bought(BubbleElement* bubble) {
    // The purchase event is shared by all bubbles, so the bought one is matched by address.
    for (const auto& target : targetElements)
        if (target.get() == bubble) {
            Complete();
            return;
        }
}

void TutorialConditionOpenBubble::End() {
    for (const auto& bubble : targetElements) {
        bubble->DelayTimer().OnTimerEnd().Remove(this, &TutorialConditionOpenBubble::TimerEnded);
        if (pricesChanged) bubble->PriceCoef = defaultPriceCoef;
    }
    pricesChanged = false;
    BubbleElement::OnBubbleBuyed.Remove(this, &TutorialConditionOpenBubble::Bought);
}

}  // namespace Dravik
