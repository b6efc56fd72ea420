#pragma once
// Interface components that show the state of a periodic trigger (the time until it fires next).
#include <memory>

#include "base/Ref.h"
#include "core/clock/ActionTrigger.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Dravik {

/// The base of trigger drawers: remembers the trigger it shows between `Init` and `DeInit`.
class UiActionTriggerDrawerBase : public Engine::Component {
    DESCRIBED(UiActionTriggerDrawerBase, Engine::Component)

public:
    virtual void Init(std::shared_ptr<IActionTrigger> trigger);
    virtual void DeInit() { isInitialized = false; }
    bool IsInitialized() const { return isInitialized; }

protected:
    bool isInitialized = false;
    std::shared_ptr<IActionTrigger> currentTrigger;
};

/// Shows the time left of a time-period trigger on the label of `timerText`, refreshed on every clock tick. Any
/// other kind of trigger throws std::bad_cast ("Invalid action trigger type.") after being stored.
class UiTimePeriodActionTriggerDrawer : public UiActionTriggerDrawerBase {
    DESCRIBED(UiTimePeriodActionTriggerDrawer, UiActionTriggerDrawerBase)

public:
    void Init(std::shared_ptr<IActionTrigger> trigger) override;
    void DeInit() override;

    /// The node whose label shows the time.
    Engine::Ref<Engine::Node> timerText;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    std::shared_ptr<ActionTriggerTimePeriod> timePeriodTrigger;
};

}  // namespace Dravik
