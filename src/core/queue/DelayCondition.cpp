/*
 * Compares the game clock with a start time, and listens to the clock's ticks between `Subscribe`
 * and `Unsubscribe` to report that it is reached.
 */
#include "core/queue/DelayCondition.h"

#include "core/clock/Clocks.h"

namespace Dravik {

bool DelayCondition::IsValid() const { return Clocks::time() >= StartTime; }

void DelayCondition::Subscribe() { Clocks::OnTick.Add(this, &DelayCondition::Check); }

void DelayCondition::Unsubscribe() { Clocks::OnTick.Remove(this, &DelayCondition::Check); }

void DelayCondition::Check() {
    if (IsValid()) CallConditionModified();
}

}  // namespace Dravik
