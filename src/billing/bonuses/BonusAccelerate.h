#pragma once
// The bonuses that change a duration or an amount by a percentage, a number of times.
#include <cstdint>

#include "base/Event.h"
#include "billing/bonuses/Bonus.h"
#include "core/formula/Expression.h"

namespace Dravik {

/// Holds uses of a cut of `kMod` percent to a value (a duration, a price); each spent use takes one, and an empty
/// uses formula never runs out. With a period formula a period runs while uses are missing; its end is only
/// announced. The uses left ("c") and the period's end ("t") are saved, and a bundle restored at a load keeps them.
class BonusAccelerate : public Bonus {
    DESCRIBED(BonusAccelerate, Bonus)

public:
    /// `_countUse` over "L", "LB" and "AB"; 0 when unlimited.
    int32_t CountUse();
    /// `_timeoutUpkeep` in seconds over "L", "LB" and "AB"; 0 without a formula.
    int32_t TimeoutUpkeep();
    int32_t CurrentCount() const { return currentCount; }
    void CurrentCount(int32_t value) { currentCount = value; }
    bool IsUnlimited() const { return !_countUse.IsDefined(); }
    bool NotUnlimited() const { return !IsUnlimited(); }
    bool IsTimeAccumulate() const { return _timeoutUpkeep.IsDefined(); }
    bool NotTimeAccumulate() const { return !IsTimeAccumulate(); }

    virtual bool IsTimerRun() const { return timer > 0; }
    virtual bool IsTimerFinished() const;
    virtual int32_t SecondsTill() const;
    /// The value less `kMod` percent, in single precision, cut toward zero.
    virtual int32_t Calculate(int32_t value) const;

    bool CanUse() const override { return IsActive() && (currentCount > 0 || IsUnlimited()); }
    void Activate(int32_t n) override;
    void Load() override;
    void Reset() override;
    void ActivateRestored() override;
    JsonObject Serialize() const override;
    void Deserialize(const JsonObject& data) override;

    Expression _countUse;
    Expression _timeoutUpkeep;
    int32_t kMod = 0;
    int32_t currentCount = 0;
    int64_t timer = 0;

protected:
    /// The timer rules that follow a change of level.
    void AfterLevelChange();
};

/// The same uses and periods, but the value grows by `kMod` percent.
class BonusAddition : public BonusAccelerate {
    DESCRIBED(BonusAddition, BonusAccelerate)

public:
    int32_t Calculate(int32_t value) const override;
};

/// Spends and previews the accelerate bonuses and runs their periods.
class BonusAccelerateController {
public:
    /// The changed value; with `use` a use is spent, and a bonus that cannot be used leaves the value unchanged.
    static int32_t Use(BonusAccelerate& bonus, int32_t value, bool use);
    /// Raises the level by n keeping the uses already spent; the activation count stays.
    static void Activate(BonusAccelerate& bonus, int32_t n);
    static void StartTimer(BonusAccelerate& bonus);
    /// Ends a finished period and starts the next one while uses are missing, unless the period has no length.
    static void CheckTimer(BonusAccelerate& bonus);

    static inline Engine::Event<BonusAccelerate*> OnTimerStarted;
    static inline Engine::Event<BonusAccelerate*> OnTimerFinished;
};

}  // namespace Dravik
