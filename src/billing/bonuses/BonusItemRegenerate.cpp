/*
 * Runs the refill cycle around one field, `timer`: the clock second at which the period ends, or 0
 * when none runs. Item changes, bundle activations, player loads and the queued look at the
 * period's end lead to CheckTimer, which ends, restarts or queues the period. The refill is not
 * called directly: CheckTimer raises the shared OnTimerFinished, and the bonus answers it by
 * calling Use.
 */
#include "billing/bonuses/BonusItemRegenerate.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Ref.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BonusItemRegenerate)

void BonusItemRegenerate::Describe(Engine::Type<BonusItemRegenerate>& type) {
    type.Field("targetCount", &BonusItemRegenerate::targetCount);
    type.Field("itemCount", &BonusItemRegenerate::itemCount);
    type.Field("timeoutUpkeep", &BonusItemRegenerate::_timeoutUpkeep);
    type.Field("item", &BonusItemRegenerate::item).Required();
    type.Field("DisplayType", &BonusItemRegenerate::displayType);
}

int32_t BonusItemRegenerate::TargetCount() {
    return targetCount.EvaluateToInt({{"L", ActivePlayerLevel()},
                                      {"LB", static_cast<double>(Level())},
                                      {"C", HeldByCurrent(item)},
                                      {"BC", static_cast<double>(activationCount)}});
}

int32_t BonusItemRegenerate::ItemCount() {
    return itemCount.EvaluateToInt({{"L", ActivePlayerLevel()},
                                    {"LB", static_cast<double>(Level())},
                                    {"C", HeldByCurrent(item)},
                                    {"AB", static_cast<double>(ActivationCount())}});
}

int32_t BonusItemRegenerate::TimeoutUpkeep() {
    if (!IsTimeAccumulate()) return 0;
    return _timeoutUpkeep.EvaluateToInt({{"L", ActivePlayerLevel()},
                                         {"LB", static_cast<double>(Level())},
                                         {"AB", static_cast<double>(ActivationCount())}});
}

// With 5 per refill, a target of 10 and 8 held, this gives min(5, 2) = 2. Above the target the
// count is negative, which Use turns away.
Item BonusItemRegenerate::Item() { return Dravik::Item(item, std::min(ItemCount(), TargetCount() - CurrentCount())); }

bool BonusItemRegenerate::IsTimerFinished() const { return timer > 0 && Clocks::time() >= timer; }

int32_t BonusItemRegenerate::SecondsTill() const {
    return static_cast<int32_t>(std::clamp<int64_t>(timer - Clocks::time(), INT32_MIN, INT32_MAX));
}

void BonusItemRegenerate::Activate(int32_t n) {
    Bonus::Activate(n);
    // StartTimer refuses while a period runs, so at level 0 the old end is dropped first to let a
    // whole new period begin.
    if (Level() == 0) timer = 0;
    if (IsTimeAccumulate()) BonusItemRegenerateController::StartTimer(*this);
}

void BonusItemRegenerate::DeActivate(int32_t n) {
    timer = 0;
    level -= n;
    Delay::RemoveQueue(Engine::Key(this));
}

void BonusItemRegenerate::Load() {
    // Counts the activation without touching the level. StartTimer does not test whether the bonus
    // is active, but the CheckTimer at its end does and clears the timer again if it is not.
    activationCount += 1;
    BonusItemRegenerateController::StartTimer(*this);
}

void BonusItemRegenerate::Reset() {
    Bonus::Reset();
    timer = 0;
    Delay::RemoveQueue(Engine::Key(this));
}

void BonusItemRegenerate::AfterInit() {
    // These events are shared, so each refill bonus hears about every item, player and finished
    // timer; the handlers must filter for their own.
    BonusItemRegenerateController::OnTimerFinished.Add(this, &BonusItemRegenerate::OnTimerFinished);
    PlayerItems::OnGlobalItemsUpdate.Add(this, &BonusItemRegenerate::OnItemsChanged);
    GoodBundleController::OnActivate.Add(this, &BonusItemRegenerate::OnBundleActivated);
    Player::OnAfterLoaded.Add(this, &BonusItemRegenerate::OnPlayerLoaded);
}

JsonObject BonusItemRegenerate::Serialize() const {
    JsonObject data = Bonus::Serialize();
    data.Set("t", timer);
    return data;
}

void BonusItemRegenerate::Deserialize(const JsonObject& data) {
    Bonus::Deserialize(data);
    timer = JSONHelper::GetSeconds(&data, "t", 0);
}

void BonusItemRegenerate::OnTimerFinished(BonusItemRegenerate* bonus) {
    // CheckTimer also raises the event when the target is already reached, so the count is tested
    // again before refilling.
    if (bonus == this && CurrentCount() < TargetCount()) BonusItemRegenerateController::Use(*this);
}

void BonusItemRegenerate::OnItemsChanged(int32_t id, double, Engine::Node*) {
    if (id == item) BonusItemRegenerateController::CheckTimer(*this);
}

void BonusItemRegenerate::OnBundleActivated(GoodBundle*) {
    // The look is put off so that the other listeners of this activation, which apply the bundle's
    // bonuses, can run first. The Ref covers a bonus that is gone by then.
    Engine::Ref<BonusItemRegenerate> self(this);
    Delay::Call([self] {
        if (self) BonusItemRegenerateController::CheckTimer(*self.Get());
    });
}

void BonusItemRegenerate::OnPlayerLoaded(Player* player, bool) {
    if (player && player->IsCurrent()) BonusItemRegenerateController::CheckTimer(*this);
}

void BonusItemRegenerateController::StartTimer(BonusItemRegenerate& bonus) {
    if (!bonus.IsTimeAccumulate() || bonus.IsTimerRun()) return;
    // At clock 1000 with a period of 60 the end is 1060. CheckTimer then queues the look at that
    // second, or finishes at once when the period is 0 or less.
    bonus.timer = Clocks::time() + bonus.TimeoutUpkeep();
    OnTimerStarted.Raise(&bonus);
    CheckTimer(bonus);
}

void BonusItemRegenerateController::CheckTimer(BonusItemRegenerate& bonus) {
    if (!bonus.IsActive()) {
        if (bonus.IsTimerRun()) {
            bonus.timer = 0;
            Delay::RemoveQueue(Engine::Key(&bonus));
        }
        return;
    }
    if (bonus.IsTimerFinished() || bonus.CurrentCount() >= bonus.TargetCount()) {
        // Cleared before the event because the refill changes the item and so enters CheckTimer
        // again through OnItemsChanged; an end still set would count as finished a second time.
        bonus.timer = 0;
        Delay::RemoveQueue(Engine::Key(&bonus));
        const int32_t before = bonus.CurrentCount();
        OnTimerFinished.Raise(&bonus);
        if (bonus.CurrentCount() < bonus.TargetCount()) {
            // A period of no length would start again at once; it may only while each refill brings the count
            // closer to the target.
            if (bonus.TimeoutUpkeep() > 0 || bonus.CurrentCount() > before) StartTimer(bonus);
        }
        return;
    }
    // Without a period formula StartTimer returns at once and `timer` stays 0, so nothing is
    // queued below.
    if (bonus.timer == 0) StartTimer(bonus);
    if (Clocks::time() < bonus.timer) {
        Engine::Ref<BonusItemRegenerate> self(&bonus);
        Delay::CallInQueueLate(
            [self] {
                if (self) CheckTimer(*self.Get());
            },
            Delay::EntryOwner(&bonus), bonus.timer);
    }
}

bool BonusItemRegenerateController::Use(BonusItemRegenerate& bonus) {
    if (!bonus.CanUse()) return false;
    PlayerItems* items = PlayerItems::Current();
    if (!items) return false;
    const Dravik::Item refill = bonus.Item();
    // Adding nothing would still announce a change of the item, which looks at the timer again.
    if (refill.Count() <= 0) return false;
    bonus.wasUse += 1;
    return items->AddItem(refill.id(), refill.Count(), nullptr, ProcessMethod::NoCheck, bonus.displayType);
}

}  // namespace Dravik
