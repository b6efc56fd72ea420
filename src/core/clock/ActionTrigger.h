#pragma once
// Periodic triggers: objects from content that fire an event, such as once every so many seconds of game clock.
#include <cstdint>
#include <optional>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// Something that fires `OnTriggered` while started (`Init` to `DeInit`); `Reset` restarts its period.
class IActionTrigger : public Engine::Object {
    DESCRIBED(IActionTrigger, Engine::Object)

public:
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual void Reset() = 0;

    Engine::Event<> OnTriggered;
};

/// The base of triggers: the public operations call the hooks that subclasses fill.
class ActionTrigger : public IActionTrigger {
    DESCRIBED(ActionTrigger, IActionTrigger)

public:
    void Init() override { OnInit(); }
    void DeInit() override { OnDeInit(); }
    void Reset() override { OnReset(); }

protected:
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnReset() {}
    void InvokeTrigger() { OnTriggered.Raise(); }
};

/// A trigger that keeps state in the save.
class ActionTriggerSerializable : public ActionTrigger, public ISerializable {
    DESCRIBED(ActionTriggerSerializable, ActionTrigger)
};

/// Fires once every `triggerEverySeconds` of game clock, checked on every clock tick; a trigger that was off for
/// several periods fires once, and a new one fires when started. Saves when it last fired as {"ltt": "<digits>"}.
class ActionTriggerTimePeriod : public ActionTriggerSerializable {
    DESCRIBED(ActionTriggerTimePeriod, ActionTriggerSerializable)

public:
    static constexpr const char* TriggerName = "Time Period Action Trigger";

    int64_t TriggerInterval() const { return triggerEverySeconds; }
    int64_t LastTriggeredTime() const { return lastTriggeredTime; }
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    int64_t triggerEverySeconds = 0;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnReset() override;

private:
    void Check();

    int64_t lastTriggeredTime = 0;
};

}  // namespace Dravik
