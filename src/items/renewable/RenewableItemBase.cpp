/*
 * Refills an item in the player's inventory by one unit per cooldown until the maximum is reached.
 * TimerStart marks the beginning of the running period, and one delayed call waits for its end.
 * Activate first grants what is due from the time away, then listens to inventory changes; each
 * change of the item leads to TimerValidate, which starts, moves or stops the timer. A pause is
 * settled separately on the first tick after it.
 */
#include "items/renewable/RenewableItemBase.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(RenewableItemBase)
DESCRIBE(RenewableItem)

void RenewableItemBase::Describe(Engine::Type<RenewableItemBase>& type) {
    type.Field("item", &RenewableItemBase::item);
}

void RenewableItem::Describe(Engine::Type<RenewableItem>& type) {
    type.Field("maxCount", &RenewableItem::maxCount);
    type.Field("startCount", &RenewableItem::startCount);
    type.Field("cooldown", &RenewableItem::cooldown);
}

// The formulas are evaluated only on activation and in UpdateArguments; the results are kept in
// between.
void RenewableItem::Evaluate(const Expression::Arguments& arguments) {
    maxValue = maxCount.Evaluate(arguments);
    startValue = startCount.Evaluate(arguments);
    cooldownValue = cooldown.EvaluateToInt(arguments);
}

namespace {
/// Whole periods between two clock times, as the game has always counted them: in single precision.
int64_t Periods(int64_t from, int64_t to, int32_t cooldown) {
    // Guards the division below. For a cooldown of 100, a span of 250 seconds counts as 2 periods.
    if (cooldown <= 0) return 0;
    return static_cast<int64_t>(std::floor(static_cast<float>(to - from) / static_cast<float>(cooldown)));
}
}  // namespace

ItemData* RenewableItemBase::Item() const { return Item::Get(item); }

double RenewableItemBase::CurrentCount() const {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->ItemCount(item) : 0;
}

// Gives the time at which the last missing unit arrives, or -1 when no timer runs. With a start of
// 1000, a cooldown of 60, a maximum of 5 and 2 held, that is 1180. The cooldown is widened first
// so that the product cannot overflow 32 bits.
int64_t RenewableItemBase::TimeFull() const {
    if (TimerStart < 1) return -1;
    return TimerStart +
           static_cast<int64_t>(Cooldown()) * static_cast<int64_t>(std::trunc(MaxCount() - CurrentCount()));
}

// No saved object means a first start with the start count. A saved one without a running timer
// passes -1, which is how a full item is stored.
bool RenewableItemBase::Activate(const JsonObject* saved, const Expression::Arguments& arguments) {
    const int64_t timerStart = saved ? JSONHelper::GetSeconds(saved, "t", -1) : -1;
    return Activate(saved == nullptr, timerStart, arguments);
}

bool RenewableItemBase::Activate(bool restart, int64_t timerStart, const Expression::Arguments& arguments) {
    if (isActive) return false;
    isActive = true;
    LastProvidedArguments = arguments;
    Evaluate(arguments);
    TimerStart = timerStart;
    const double held = CurrentCount();
    double units = 0;
    if (restart) {
        // Only tops up: a player who already holds more than the start count loses nothing,
        // because only positive units are added.
        units = StartCount() - held;
    } else if (TimerStart < 1) {
        // The timer was stopped when saved, which means the item was full, so it is filled up
        // again.
        units = MaxCount() - held;
    } else if (Clocks::time() >= TimerNext()) {
        const int64_t periods = Periods(TimerStart, Clocks::time(), Cooldown());
        units = std::min(MaxCount() - held, static_cast<double>(periods));
        // Moves by whole periods, so the begun one is kept. With a start of 1000, a cooldown of 60
        // and a time of 1150, 2 units are due, the start becomes 1120 and 30 seconds already count
        // towards the next unit.
        TimerStart += periods * Cooldown();
    }
    if (units > 0) Add(units);
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Add(this, &RenewableItemBase::OnItemsChanged);
    TimerValidate();
    if (allActive.contains(item)) {
        const ItemData* data = Item();
        Engine::Log::Error("Renewable item for {} was registered multiple times.", data ? data->Name() : "?");
    } else {
        // The first active object for an item stays the one that GetItemInfo finds; a later
        // duplicate is logged but still runs.
        allActive[item] = this;
    }
    OnActivate();
    return true;
}

bool RenewableItemBase::Deactivate() {
    if (!isActive) return false;
    isActive = false;
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Remove(this, &RenewableItemBase::OnItemsChanged);
    Delay::RemoveQueue(Engine::Key(this));
    // A duplicate must not remove the entry of the object registered first.
    if (auto at = allActive.find(item); at != allActive.end() && at->second == this) allActive.erase(at);
    OnDeactivate();
    return true;
}

// Grants no units; it only starts, moves or stops the timer to fit the new values.
void RenewableItemBase::UpdateArguments(const Expression::Arguments& arguments) {
    if (!isActive) return;
    LastProvidedArguments = arguments;
    Evaluate(arguments);
    TimerValidate();
}

void RenewableItemBase::TimerValidate() {
    if (CurrentCount() < MaxCount()) {
        // A period that ended in the past, as after a full stock with TimerStart at -1, begins
        // anew now. A period still running keeps its start, so spending another unit does not
        // delay the refill.
        if (Clocks::time() >= TimerStart && TimerNext() < Clocks::time()) TimerStart = Clocks::time();
        // This runs on each change of the count, so the old call has to go first or refills would
        // pile up.
        Delay::RemoveQueue(Engine::Key(this));
        Engine::Ref<RenewableItemBase> self(this);
        Delay::CallInQueueLate(
            [self] {
                if (self) self->AddItem();
            },
            Delay::EntryOwner(this), TimerNext());
    } else {
        TimerStart = -1;
        Delay::RemoveQueue(Engine::Key(this));
    }
    OnTimerValidate.Raise(this);
}

// The start moves before the unit is added, because adding may come back through OnItemsChanged
// into TimerValidate, which has to see the new period. Adding the cooldown instead of taking the
// current time keeps a slightly late call from shifting later refills.
void RenewableItemBase::AddItem() {
    TimerStart += Cooldown();
    if (pauseTime > 0) ++refilledSincePause;
    Add(1);
    TimerValidate();
}

void RenewableItemBase::Add(double units) {
    if (PlayerItems* items = PlayerItems::Current()) {
        items->AddItem(item, units, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    }
}

void RenewableItemBase::OnItemsChanged(int32_t id, double) {
    if (id == item) TimerValidate();
}

JsonObject RenewableItemBase::Serialize() const {
    JsonObject json;
    json.Set("i", static_cast<int64_t>(item));
    json.Set("t", TimerStart);
    return json;
}

void RenewableItemBase::CleanupItems() {
    if (PlayerItems* items = PlayerItems::Current()) {
        items->RemoveItem(item, items->ItemCount(item), nullptr, DisplayType::Hidden);
    }
}

RenewableItemBase* RenewableItemBase::GetItemInfo(int32_t id) {
    auto at = allActive.find(id);
    return at == allActive.end() ? nullptr : at->second;
}

// For an item without an active object both outputs are set to -1 and the result is false.
bool RenewableItemBase::GetTimerInfo(int32_t id, int64_t& timer, int32_t& cooldown) {
    const RenewableItemBase* info = GetItemInfo(id);
    timer = info ? info->TimerNext() : -1;
    cooldown = info ? info->Cooldown() : -1;
    return info != nullptr;
}

void RenewableItemBase::OnActivate() { Delay::OnPaused.Add(this, &RenewableItemBase::OnPaused); }

void RenewableItemBase::OnDeactivate() {
    Delay::OnPaused.Remove(this, &RenewableItemBase::OnPaused);
    // Deactivation can fall between the resume and the tick, when the catch-up is still
    // registered.
    Clocks::OnTick.Remove(this, &RenewableItemBase::CatchUpAfterPause);
}

void RenewableItemBase::OnPaused(bool paused) {
    if (paused) {
        pauseTime = Clocks::time();
        refilledSincePause = 0;
        return;
    }
    if (pauseTime > 0) Clocks::OnTick.Add(this, &RenewableItemBase::CatchUpAfterPause);
}

void RenewableItemBase::CatchUpAfterPause() {
    // Runs once per resume, so it takes itself off the tick first.
    Clocks::OnTick.Remove(this, &RenewableItemBase::CatchUpAfterPause);
    if (pauseTime <= 0) return;
    int64_t periods = Periods(pauseTime, Clocks::time(), Cooldown());
    pauseTime = -1;
    // Fewer than two periods are left to the queued refill.
    if (periods < 2) return;
    // Frames may have run through the pause (a lost focus): what the queued refill gave is not given again.
    periods -= refilledSincePause;
    refilledSincePause = 0;
    // With 5 periods passed and 2 units already refilled, 3 are due, cut to the free space. The
    // result is negative when more than the maximum is held, hence the check before adding.
    const double units = std::min(MaxCount() - CurrentCount(), static_cast<double>(periods));
    if (units > 0) Add(units);
}

}  // namespace Dravik
