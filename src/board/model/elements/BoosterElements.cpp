/*
 * Runs a booster's effect when an enabled booster is tapped. The speed-up booster walks its board
 * and shortens the waits now running there.
 */
#include "board/model/elements/BoosterElements.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"

namespace Dravik {

DESCRIBE(BoosterElement)
void BoosterElement::Describe(Engine::Type<BoosterElement>&) {}

void BoosterElement::Tap() {
    if (IsEnable()) Boost();
}

DESCRIBE(ToolBoxSpeedUpBoosterElement)
void ToolBoxSpeedUpBoosterElement::Describe(Engine::Type<ToolBoxSpeedUpBoosterElement>& type) {
    type.Field("speedUpTime", &ToolBoxSpeedUpBoosterElement::speedUpTime);
}

void ToolBoxSpeedUpBoosterElement::Boost() {
    if (!Board()) return;
    for (const ElementPtr& element : Board()->Elements()) {
        auto* state = dynamic_cast<StateMergeElement*>(element.get());
        // Only the current state counts: an element whose machine is in some other kind of state
        // is left alone, even if a delay comes later.
        auto* delay = state && state->Machine() ? dynamic_cast<DelayState*>(state->Machine()->CurrentState()) : nullptr;
        if (delay) delay->SpeedUp(speedUpTime);
    }
}

}  // namespace Dravik
