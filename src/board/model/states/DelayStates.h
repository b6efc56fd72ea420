#pragma once
// The element states that wait.
#include <memory>
#include <string>

#include "board/model/states/MorphStates.h"
#include "board/model/states/Timer.h"

namespace Dravik {

/// A state that owns a timer: entering it starts the timer from zero, leaving or deactivating pauses it, and the
/// timer is saved as the state's own record.
class AbstractDelayState : public MorphOnMerge {
    DESCRIBED(AbstractDelayState, MorphOnMerge)

public:
    Timer& DelayTimer();
    virtual void OnTimerEnd() = 0;

    void OnInitialization() override;
    void OnDeInitialization() override;
    void Enable() override { DelayTimer().Start(); }
    void Disable() override { DelayTimer().Pause(); }
    void Reset() override;
    std::optional<JsonObject> Serialize() override { return DelayTimer().Serialize(); }
    void Deserialize(const JsonObject* data) override { DelayTimer().Deserialize(data); }

    int32_t _delayTime = 0;

protected:
    /// The duration content gave the timer, before any save or speed-up changed it.
    int64_t DesignedDuration() {
        DelayTimer();
        return designedDuration;
    }

    std::shared_ptr<Timer> delayTimer;

private:
    int64_t designedDuration = -1;
};

/// Moves to its successor when the time is over; a speed-up shortens this run only.
class DelayState : public AbstractDelayState {
    DESCRIBED(DelayState, AbstractDelayState)

public:
    /// (element, seconds), after a speed-up took effect.
    static inline Engine::Event<IElement*, int32_t> OnSpeedUp;

    MergeElementState* Next() const;
    void OnTimerEnd() override;
    void SpeedUp(int32_t seconds);
    void Reset() override;

    int32_t _next = -1;
};

/// Replaces its element by a copy of `ConvertElement` when the time is over, or of `Element` when bought.
class BubbleState : public AbstractDelayState {
    DESCRIBED(BubbleState, AbstractDelayState)

public:
    ElementData* Element() const;
    ElementData* ConvertElement() const;
    void OnTimerEnd() override;
    void BuyElement();

    std::string element;
    std::string convertElement;

private:
    void CreateElementInBoard(const ElementData* entry);
};

}  // namespace Dravik
