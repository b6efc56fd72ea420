/*
 * Keeps a countdown label in step with a time-period trigger. Init stores the trigger, draws once
 * and subscribes to the clock; from then on ticks call Refresh, until DeInit or destruction
 * unsubscribes.
 */
#include "core_ext/triggers/UiActionTriggerDrawer.h"

#include <typeinfo>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "engine/text/TextTarget.h"

namespace Dravik {

namespace {
class InvalidTrigger : public std::bad_cast {
public:
    const char* what() const noexcept override { return "Invalid action trigger type."; }
};
}  // namespace

DESCRIBE(UiActionTriggerDrawerBase)
void UiActionTriggerDrawerBase::Describe(Engine::Type<UiActionTriggerDrawerBase>&) {}

DESCRIBE(UiTimePeriodActionTriggerDrawer)
void UiTimePeriodActionTriggerDrawer::Describe(Engine::Type<UiTimePeriodActionTriggerDrawer>& type) {
    type.Field("timerText", &UiTimePeriodActionTriggerDrawer::timerText).Required();
}

void UiActionTriggerDrawerBase::Init(std::shared_ptr<IActionTrigger> trigger) {
    currentTrigger = std::move(trigger);
    isInitialized = true;
}

void UiTimePeriodActionTriggerDrawer::Init(std::shared_ptr<IActionTrigger> trigger) {
    UiActionTriggerDrawerBase::Init(trigger);
    timePeriodTrigger = std::dynamic_pointer_cast<ActionTriggerTimePeriod>(trigger);
    // A null trigger ends up here too, since the cast of null is null. The throw comes before the
    // subscription, so a trigger of the wrong kind adds no tick handler.
    if (!timePeriodTrigger) throw InvalidTrigger();
    // Drawn at once, so that the label need not wait for the first tick.
    Refresh();
    Clocks::OnTick.Add(this, &UiTimePeriodActionTriggerDrawer::Refresh);
}

void UiTimePeriodActionTriggerDrawer::DeInit() {
    UiActionTriggerDrawerBase::DeInit();
    Clocks::OnTick.Remove(this, &UiTimePeriodActionTriggerDrawer::Refresh);
}

void UiTimePeriodActionTriggerDrawer::OnDestroy() {
    // A component can be destroyed without DeInit, and the clock's event would then keep a handler
    // on a dead object.
    Clocks::OnTick.Remove(this, &UiTimePeriodActionTriggerDrawer::Refresh);
}

void UiTimePeriodActionTriggerDrawer::Refresh() {
    Engine::Node* node = timerText.Get();
    Engine::TextTarget* label = node ? node->GetComponentInChildren<Engine::TextTarget>() : nullptr;
    if (!label || !timePeriodTrigger) return;
    // With an interval of 60, a last firing at 1000 and the clock at 1030, 60 + 1000 - 1030 = 30
    // seconds are left.
    const int64_t left = timePeriodTrigger->TriggerInterval() + timePeriodTrigger->LastTriggeredTime() - Clocks::time();
    label->SetText(Language::SecToTime(static_cast<float>(left)));
}

}  // namespace Dravik
