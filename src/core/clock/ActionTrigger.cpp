/*
 * Implements a trigger that fires when enough game-clock seconds have passed since it last fired.
 * While started it listens to the clock's tick, and one stored time, which also goes into the
 * save, decides when it is due.
 */
#include "core/clock/ActionTrigger.h"

#include <string>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(IActionTrigger)
void IActionTrigger::Describe(Engine::Type<IActionTrigger>&) {}
DESCRIBE(ActionTrigger)
void ActionTrigger::Describe(Engine::Type<ActionTrigger>&) {}
DESCRIBE(ActionTriggerSerializable)
void ActionTriggerSerializable::Describe(Engine::Type<ActionTriggerSerializable>&) {}
DESCRIBE(ActionTriggerTimePeriod)

void ActionTriggerTimePeriod::Describe(Engine::Type<ActionTriggerTimePeriod>& type) {
    type.Field("triggerEverySeconds", &ActionTriggerTimePeriod::triggerEverySeconds);
}

void ActionTriggerTimePeriod::OnInit() {
    Clocks::OnTick.Add(this, &ActionTriggerTimePeriod::Check);
    // Checks at once instead of waiting for the next tick, so a period that ran out while the
    // trigger was off fires on start.
    Check();
}

void ActionTriggerTimePeriod::OnDeInit() { Clocks::OnTick.Remove(this, &ActionTriggerTimePeriod::Check); }

void ActionTriggerTimePeriod::OnReset() { lastTriggeredTime = Clocks::time(); }

void ActionTriggerTimePeriod::Check() {
    // With a period of 60 and a last firing at 1000, a tick at 1059 does nothing; one at 1200
    // fires once, and the next is due at 1260.
    if (Clocks::time() - lastTriggeredTime < triggerEverySeconds) return;
    // Stored before the event is raised, so handlers already see the new time.
    lastTriggeredTime = Clocks::time();
    InvokeTrigger();
}

std::optional<JsonObject> ActionTriggerTimePeriod::Serialize() {
    // The time is kept as a text of digits, as saves have always had it.
    return JsonObject{{"ltt", std::to_string(lastTriggeredTime)}};
}

void ActionTriggerTimePeriod::Deserialize(const JsonObject* data) {
    lastTriggeredTime = JSONHelper::GetSeconds(data, "ltt", 0);
}

}  // namespace Dravik
