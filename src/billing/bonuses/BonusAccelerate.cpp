/*
 * Runs bonuses that change a value by a percentage for a limited number of uses. Activation fills
 * the uses from a formula, BonusAccelerateController::Use spends them, and an optional period runs
 * on the clock beside them. `timer` holds the absolute end of that period, with 0 meaning that
 * none runs. StartTimer sets it, and CheckTimer either ends the period or queues itself for its
 * end.
 */
#include "billing/bonuses/BonusAccelerate.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Ref.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"

namespace Dravik {

DESCRIBE(BonusAccelerate)
DESCRIBE(BonusAddition)

void BonusAccelerate::Describe(Engine::Type<BonusAccelerate>& type) {
    type.Field("countUse", &BonusAccelerate::_countUse);
    type.Field("timeoutUpkeep", &BonusAccelerate::_timeoutUpkeep);
    type.Field("kMod", &BonusAccelerate::kMod);
}

void BonusAddition::Describe(Engine::Type<BonusAddition>&) {}

// The 0 of an unlimited bonus means "no limit", not "no uses", so callers must ask IsUnlimited
// before reading it as an amount.
int32_t BonusAccelerate::CountUse() {
    if (IsUnlimited()) return 0;
    return _countUse.EvaluateToInt({{"L", ActivePlayerLevel()},
                                    {"LB", static_cast<double>(Level())},
                                    {"AB", static_cast<double>(ActivationCount())}});
}

int32_t BonusAccelerate::TimeoutUpkeep() {
    if (!IsTimeAccumulate()) return 0;
    return _timeoutUpkeep.EvaluateToInt({{"L", ActivePlayerLevel()},
                                         {"LB", static_cast<double>(Level())},
                                         {"AB", static_cast<double>(ActivationCount())}});
}

bool BonusAccelerate::IsTimerFinished() const { return timer > 0 && Clocks::time() >= timer; }

int32_t BonusAccelerate::SecondsTill() const {
    // The difference is taken in 64 bits and then limited to what an int32_t can hold. It turns
    // negative once the end has passed.
    return static_cast<int32_t>(std::clamp<int64_t>(timer - Clocks::time(), INT32_MIN, INT32_MAX));
}

int32_t BonusAccelerate::Calculate(int32_t value) const {
    // With kMod 25 a value of 10 becomes 0.75 * 10 = 7.5 and is cut to 7.
    const float result = static_cast<float>(100 - kMod) / 100.0f * static_cast<float>(value);
    return static_cast<int32_t>(std::trunc(result));
}

int32_t BonusAddition::Calculate(int32_t value) const {
    // With kMod 25 a value of 10 becomes 1.25 * 10 = 12.5 and is cut to 12.
    const float result = static_cast<float>(kMod + 100) / 100.0f * static_cast<float>(value);
    return static_cast<int32_t>(std::trunc(result));
}

void BonusAccelerate::Activate(int32_t n) {
    // Must come first: the uses formula reads the level and the activation count, which have to
    // include n already. The uses are then refilled completely, whatever was left.
    Bonus::Activate(n);
    currentCount = CountUse();
    AfterLevelChange();
}

void BonusAccelerate::AfterLevelChange() {
    if (Level() == 0) timer = 0;
    if (IsTimeAccumulate()) BonusAccelerateController::StartTimer(*this);
}

void BonusAccelerate::Load() {
    currentCount = 0;
    activationCount += 1;
    BonusAccelerateController::StartTimer(*this);
}

void BonusAccelerate::Reset() {
    Bonus::Reset();
    currentCount = 0;
    timer = 0;
    // Drops the queued check along with the period, so that it does not fire for a cleared bonus.
    Delay::RemoveQueue(Engine::Key(this));
}

void BonusAccelerate::ActivateRestored() {
    // The uses left were read from the save just before; a restart must not give the spent ones back.
    const int32_t saved = currentCount;
    // This reaches the virtual Activate, which refills the uses; hence the copy taken before and
    // put back after.
    Bonus::ActivateRestored();
    currentCount = saved;
}

JsonObject BonusAccelerate::Serialize() const {
    JsonObject data = Bonus::Serialize();
    data.Set("c", currentCount);
    data.Set("t", timer);
    return data;
}

void BonusAccelerate::Deserialize(const JsonObject& data) {
    Bonus::Deserialize(data);
    currentCount = JSONHelper::GetLevel(&data, "c", 0);
    timer = JSONHelper::GetSeconds(&data, "t", 0);
}

// With `use` false this is a pure preview: it shows the changed value even when no use is left,
// and it changes no state.
int32_t BonusAccelerateController::Use(BonusAccelerate& bonus, int32_t value, bool use) {
    if (use) {
        if (!bonus.CanUse()) return value;
        // Uses without a limit are not counted down, so the count never goes below 0.
        if (bonus.NotUnlimited()) bonus.currentCount -= 1;
        bonus.wasUse += 1;
    }
    return bonus.Calculate(value);
}

void BonusAccelerateController::Activate(BonusAccelerate& bonus, int32_t n) {
    const int32_t before = bonus.CountUse();
    bonus.level += n;
    // Only the difference is added. If the formula gives 3 uses per level and 1 of 3 is left,
    // going from level 1 to 2 gives 1 + (6 - 3) = 4. Without a limit both counts are 0 and nothing
    // changes.
    bonus.currentCount += bonus.CountUse() - before;
    if (bonus.Level() == 0) bonus.timer = 0;
    if (bonus.IsTimeAccumulate()) StartTimer(bonus);
}

void BonusAccelerateController::StartTimer(BonusAccelerate& bonus) {
    if (!bonus.IsTimeAccumulate() || bonus.IsTimerRun()) return;
    bonus.timer = Clocks::time() + bonus.TimeoutUpkeep();
    // Raised before the check, so that even a period of no length, which CheckTimer ends at once,
    // announces its start before its finish.
    OnTimerStarted.Raise(&bonus);
    CheckTimer(bonus);
}

void BonusAccelerateController::CheckTimer(BonusAccelerate& bonus) {
    if (bonus.IsTimerFinished()) {
        // The period is cleared before the event is raised, so listeners find no timer running.
        // StartTimer would also refuse to begin the next period while this one was set.
        bonus.timer = 0;
        Delay::RemoveQueue(Engine::Key(&bonus));
        OnTimerFinished.Raise(&bonus);
        // Nothing here gives a use back, so a period of no length would only start itself again.
        if (bonus.currentCount < bonus.CountUse() && bonus.TimeoutUpkeep() > 0) StartTimer(bonus);
        return;
    }
    if (Clocks::time() < bonus.timer) {
        Engine::Ref<BonusAccelerate> self(&bonus);
        Delay::CallInQueueLate(
            [self] {
                // Goes through the full check again, which compares the clock with the current
                // `timer` instead of taking the period for finished.
                if (self) CheckTimer(*self.Get());
            },
            Delay::EntryOwner(&bonus), bonus.timer);
    }
}

}  // namespace Dravik
