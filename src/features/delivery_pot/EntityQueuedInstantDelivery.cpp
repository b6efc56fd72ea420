/*
 * Keeps a row of order slots and a queue of slot indexes that wait for a new order. Completing or
 * dropping an order leaves it in its slot, queues the slot and plans a delayed check; that check,
 * the end of a pause and the load all end in RegenerateTasks, which works out from the clock how
 * many refills are due. Paid speed-up refills one queued slot outside that rhythm. `startTime`
 * ties it together: -1 means never filled, 0 means nothing waits, and a positive value is the
 * second from which the front slot's period runs.
 */
#include "features/delivery_pot/EntityQueuedInstantDelivery.h"

#include <algorithm>
#include <string>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Raised.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "items/PlayerItems.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(EntityQueuedInstantDelivery)
void EntityQueuedInstantDelivery::Describe(Engine::Type<EntityQueuedInstantDelivery>& type) {
    type.Field("generator", &EntityQueuedInstantDelivery::generatorName);
    type.Field("regenerateTime", &EntityQueuedInstantDelivery::regenerateTime);
    type.Field("tasksMax", &EntityQueuedInstantDelivery::tasksMax);
    type.Field("newPotTickDelay", &EntityQueuedInstantDelivery::newPotTickDelay);
    type.Field("dropPrice", &EntityQueuedInstantDelivery::dropPrice);
    type.Field("regeneratePrice", &EntityQueuedInstantDelivery::regeneratePrice);
}

EntityQueuedInstantDelivery::EntityQueuedInstantDelivery() = default;
EntityQueuedInstantDelivery::~EntityQueuedInstantDelivery() = default;

void EntityQueuedInstantDelivery::Init() {
    EntityBase::Init();
    // The order table loads after the entity table, so the generator is found by its name here.
    const TaskDatabase* tables = TaskDatabase::Instance();
    // The generator stays null when the table is absent or the name is empty.
    generator = tables && !generatorName.empty() ? (*tables)[generatorName] : nullptr;
    if (!generator) Engine::Log::Error(ToString() + ": no order generator is named \"" + generatorName + "\"");
    currentQuests.clear();
    // A negative `tasksMax` would turn into an enormous size in the cast, so it is raised to 0
    // first.
    currentQuests.reserve(static_cast<size_t>(std::max(tasksMax, 0)));
    // This event is shared by all repairable entities, which is why the handler compares the
    // entity with itself.
    ComponentRepairable::OnRepaired.Add(this, &EntityQueuedInstantDelivery::OnRepaired);
    repairableData = GetData<ComponentRepairableData>();
    Delay::OnPaused.Add(this, &EntityQueuedInstantDelivery::OnPaused);
}

void EntityQueuedInstantDelivery::Destroy(bool isClearing, bool removeViewObject) {
    EntityBase::Destroy(isClearing, removeViewObject);
    ComponentRepairable::OnRepaired.Remove(this, &EntityQueuedInstantDelivery::OnRepaired);
    Delay::OnPaused.Remove(this, &EntityQueuedInstantDelivery::OnPaused);
}

Player* EntityQueuedInstantDelivery::OwnerPlayer() const {
    PlayerEntities* registry = Controller();
    return registry ? registry->Player.Get() : nullptr;
}

Tasks* EntityQueuedInstantDelivery::Store() const { return Tasks::Get(OwnerPlayer()); }

bool EntityQueuedInstantDelivery::IsRepaired() const { return repairableData && repairableData->IsRepaired(); }

Item EntityQueuedInstantDelivery::RegeneratePrice() { return regeneratePrice.AsItem({}); }

// With a start of 1000, a period of 600 and the clock at 1200 this gives 400. It turns negative
// once a refill is overdue, and also while `startTime` is 0 or -1, so a display has to clamp it.
int64_t EntityQueuedInstantDelivery::LeftTime() const { return startTime + regenerateTime - Clocks::time(); }

// Orders are matched by address, so an equal order in another object has no slot. The -1 for null
// lets callers test the slot first and dereference the order afterwards.
int32_t EntityQueuedInstantDelivery::SlotOf(const QuestInfo* order) const {
    if (!order) return -1;
    for (size_t i = 0; i < currentQuests.size(); ++i)
        if (currentQuests[i].get() == order) return static_cast<int32_t>(i);
    return -1;
}

void EntityQueuedInstantDelivery::OnRepaired(EntityBase* entity) {
    // A saved pot hears its building's signal before its own keys are read; the load decides about it instead.
    if (entity != this || deserializing || startTime != -1 || !currentQuests.empty()) return;
    // The pot needs the repair signal only for its first filling.
    ComponentRepairable::OnRepaired.Remove(this, &EntityQueuedInstantDelivery::OnRepaired);
    FirstFilling();
}

void EntityQueuedInstantDelivery::FirstFilling() {
    Tasks* store = Store();
    if (!store) {
        Engine::Log::Error(ToString() + ": the player has no order store; the delivery pot stays empty");
        return;
    }
    currentQuests.clear();
    for (int32_t i = 0; i < tasksMax; ++i) {
        QuestPtr order = store->AddQuest(generator);
        if (!order) {
            Engine::Log::Error(ToString() + ": the order generator gave no order for the delivery pot");
            // The pot then works with fewer slots than `tasksMax`; the other methods go by the
            // size of `currentQuests`.
            break;
        }
        currentQuests.push_back(std::move(order));
        OnRegenerateTask.Raise();
    }
}

void EntityQueuedInstantDelivery::TryCompleteTask(const QuestPtr& order, bool doubledReward) {
    // A waiting slot's order was paid for once already.
    if (SlotOf(order.get()) < 0 || order->IsComplete()) return;
    PlayerItems* items = PlayerItems::Get(OwnerPlayer());
    if (!items) return;
    // The argument may refer to the very element of `currentQuests` that a refill overwrites, so a
    // copy of the pointer keeps the order alive through the calls below.
    const QuestPtr keep = order;
    std::vector<Item> wanted;
    for (const QuestTask& line : keep->Tasks) wanted.push_back(line.Item());
    // The whole list is checked before anything is taken, so a player short of one item loses
    // none.
    if (!items->CanRemoveItems(&wanted)) return;
    items->RemoveItems(&wanted, ViewObject(), DisplayType::Hidden);
    for (const std::optional<QuestReward>& reward : keep->Rewards) {
        if (!reward || reward->id() < 0) continue;
        const double count = reward->Count() * (doubledReward ? 2 : 1);
        items->AddItem(reward->id(), count, ViewObject(), ProcessMethod::NoCheck, DisplayType::Normal);
    }
    // One completion event per delivery: the store's own, which every listener hears once.
    if (Tasks* store = Store()) store->QuestComplete(keep, false);
    // The order itself stays in its slot; only the slot's index is queued here.
    QueueRegeneration(keep);
    OnCompleteTask.Raise();
}

void EntityQueuedInstantDelivery::TryDropTask(const QuestPtr& order) {
    if (SlotOf(order.get()) < 0 || order->IsComplete()) return;
    // A price that names no item means the drop is free.
    if (!dropPrice.Data()) {
        DropTask(order);
        return;
    }
    Payment::Pay(
        dropPrice.AsItem({}),
        [life = Life(), this, order] {
            // The payment may finish after the entity is gone, so the shared life record is asked
            // before `this` is used. DropTask then checks the slot again, as the order may have
            // been delivered in the meantime.
            if (life->alive) DropTask(order);
        },
        nullptr, ViewObject());
}

void EntityQueuedInstantDelivery::DropTask(const QuestPtr& order) {
    // A delivered or dropped order already waits for its refill: dropping it again would announce it twice.
    if (SlotOf(order.get()) < 0 || order->IsComplete()) return;
    const QuestPtr keep = order;
    if (Tasks* store = Store()) store->QuestReject(keep);
    QueueRegeneration(keep);
    OnCompleteTask.Raise();
}

void EntityQueuedInstantDelivery::QueueRegeneration(const QuestPtr& order) {
    const int32_t slot = SlotOf(order.get());
    if (slot < 0) return;
    // The clock starts only for the first waiting slot; later ones join the running period. If
    // slot 2 empties at 1000 and slot 4 at 1300 with a period of 600, slot 2 is due at 1600 and
    // slot 4 at 2200.
    if (startTime <= 0 || RegenerationQueue.empty()) startTime = Clocks::time();
    if (std::find(RegenerationQueue.begin(), RegenerationQueue.end(), slot) == RegenerationQueue.end())
        RegenerationQueue.push_back(slot);
    PlanRegeneration();
}

void EntityQueuedInstantDelivery::PlanRegeneration() {
    // The planned call is only a prompt: RegenerateTasks measures the time itself, so a call that
    // comes before a full period has passed refills nothing and plans another.
    Delay::CallInQueueLate(
        [life = Life(), this] {
            if (life->alive) RegenerateTasks();
        },
        Delay::EntryOwner(this), static_cast<int64_t>(startTime + regenerateTime), nullptr, Delay::Priority::Normal);
}

void EntityQueuedInstantDelivery::Refill(size_t slot) {
    Tasks* store = Store();
    if (!store) return;
    // The new order is fetched before the old one is touched, so a generator that gives nothing
    // leaves the slot with its old order rather than a null.
    QuestPtr order = store->AddQuest(generator);
    if (!order) {
        Engine::Log::Error(ToString() + ": the order generator gave no order for the delivery pot");
        return;
    }
    // A dropped order that could not be skipped is still active; it ends with its slot.
    if (const QuestPtr old = currentQuests[slot]; old && !old->IsComplete()) store->QuestCancel(old);
    currentQuests[slot] = std::move(order);
}

void EntityQueuedInstantDelivery::RegenerateTasks() {
    if (!IsRepaired() || RegenerationQueue.empty()) return;
    // At least 1, because the next step divides by it.
    const int64_t period = std::max(regenerateTime, 1);
    // With a start of 1000, a period of 600, the clock at 2500 and slots 2, 4 and 5 waiting, 1500
    // / 600 gives 2 due refills. Slots 2 and 4 are renewed, the start moves to 2200 and slot 5 is
    // due at 2800. The queue's size caps the count after a long absence.
    const int64_t due =
        std::min<int64_t>((Clocks::time() - startTime) / period, static_cast<int64_t>(RegenerationQueue.size()));
    if (due >= 1) {
        int64_t refilled = 0;
        while (refilled < due && !RegenerationQueue.empty()) {
            const int32_t slot = RegenerationQueue.front();
            RegenerationQueue.erase(RegenerationQueue.begin());
            // An index outside the row is discarded without using up one of the due refills.
            if (slot < 0 || slot >= static_cast<int32_t>(currentQuests.size())) continue;
            Refill(static_cast<size_t>(slot));
            // The start moves by a period instead of jumping to the present, so the seconds
            // already spent on the next slot still count.
            startTime += regenerateTime;
            ++refilled;
        }
        SetNewPotTick();
        OnRegenerateTask.Raise();
        if (RegenerationQueue.empty()) {
            // 0 rather than -1: the pot has been filled before, and -1 would let a later load take
            // it for a new one.
            startTime = 0;
            return;
        }
    }
    PlanRegeneration();
}

void EntityQueuedInstantDelivery::TrySpeedUp(const QuestPtr& order) {
    const int32_t slot = SlotOf(order.get());
    // Only a completed order waits for a refill; an active one has nothing to speed up.
    if (slot < 0 || !order->IsComplete()) return;
    Payment::Pay(
        RegeneratePrice(),
        [life = Life(), this, slot] {
            // The slot's index is captured instead of the order, and RegenerateTask confirms that
            // it is still queued when the payment ends.
            if (life->alive) RegenerateTask(slot);
        },
        nullptr, ViewObject());
}

void EntityQueuedInstantDelivery::RegenerateTask(int32_t slot) {
    if (RegenerationQueue.empty() || slot < 0 || slot >= static_cast<int32_t>(currentQuests.size())) return;
    const auto queued = std::find(RegenerationQueue.begin(), RegenerationQueue.end(), slot);
    if (queued == RegenerationQueue.end()) return;
    Refill(static_cast<size_t>(slot));
    RegenerationQueue.erase(queued);
    // While other slots wait, the start is left alone, so the running period passes to the slot
    // now at the front.
    if (RegenerationQueue.empty()) startTime = 0;
    SetNewPotTick();
    OnRegenerateTask.Raise();
}

void EntityQueuedInstantDelivery::SetNewPotTick() {
    // The flag is not saved, so it is down again after a load unless that load refills a slot.
    isNewPot = true;
    Delay::CallInQueueLate(
        [life = Life(), this] {
            if (life->alive) isNewPot = false;
        },
        Delay::EntryOwner(), static_cast<int64_t>(Clocks::time() + newPotTickDelay), nullptr, Delay::Priority::Normal);
}

void EntityQueuedInstantDelivery::OnPaused(bool paused) {
    // Periods that ended during the pause are made up for as soon as it is over.
    if (!paused) RegenerateTasks();
}

Engine::JsonObject EntityQueuedInstantDelivery::Serialize() {
    Engine::JsonObject record = EntityBase::Serialize();
    record.Set("cou", completedCount);
    record.Set("sta", startTime);
    Engine::JsonArray slots;
    for (const QuestPtr& order : currentQuests)
        if (order)
            if (std::optional<Engine::JsonObject> saved = order->Serialize()) slots.Add(std::move(*saved));
    record.Set("cur", std::move(slots));
    if (!RegenerationQueue.empty()) {
        std::string queue;
        // Slots 2 and 4 are written as "2;4;", in queue order, since that order decides which is
        // refilled first.
        for (int32_t slot : RegenerationQueue) queue += std::to_string(slot) + ";";
        record.Set("queue", queue);
    }
    return record;
}

void EntityQueuedInstantDelivery::Deserialize(const Engine::JsonObject& record) {
    {
        // The flag is up only while the base class loads and drops at the end of this block, so a
        // repair signal from that load cannot start a filling before the saved orders are read.
        const Engine::Raised restoring(deserializing);
        EntityBase::Deserialize(record);
    }
    completedCount = JSONHelper::GetLevel(&record, "cou", 0);
    // A record that never held the pot's keys (the building saved before it was a pot) has never been filled.
    const int64_t unsaved = record.Has("cur") ? 0 : -1;
    // A saved start later than the present, as after the clock was set back, is cut to now;
    // otherwise the wait could exceed one period.
    startTime = std::min(JSONHelper::GetWithin<int64_t>(&record, "sta", unsaved, -1, JSONHelper::kSavedSecondsLimit),
                         Clocks::time());
    currentQuests.clear();
    RegenerationQueue.clear();
    Tasks* store = Store();
    std::vector<size_t> lost;
    if (const Engine::JsonValue* list = record.Find("cur"); list && list->TryArray() && store) {
        for (const Engine::JsonValue& entry : *list->TryArray()) {
            const Engine::JsonObject* saved = entry.TryObject();
            QuestPtr order = saved ? store->AddQuest(*saved) : nullptr;
            if (!order) lost.push_back(currentQuests.size());
            // A null holds the place of a lost order, so the saved queue indexes still point at
            // the right slots until the replacement below.
            currentQuests.push_back(std::move(order));
        }
    }
    // A slot whose order is gone from the content gets a new one, so that every slot holds an order.
    for (auto slot = lost.rbegin(); slot != lost.rend(); ++slot) {
        // The lost slots are walked from the back, so an erase shifts only positions already dealt
        // with: for 1 and 3, removing 3 leaves 1 valid.
        QuestPtr order = store->AddQuest(generator);
        if (order)
            currentQuests[*slot] = std::move(order);
        else
            currentQuests.erase(currentQuests.begin() + static_cast<std::ptrdiff_t>(*slot));
    }
    const auto slots = static_cast<int32_t>(currentQuests.size());
    if (std::string queueText; JSONHelper::TryGet(&record, "queue", queueText)) {
        const std::string* queue = &queueText;
        size_t from = 0;
        while (from < queue->size()) {
            size_t to = queue->find(';', from);
            // The last number counts even without a closing separator.
            if (to == std::string::npos) to = queue->size();
            const std::string part = queue->substr(from, to - from);
            from = to + 1;
            int32_t slot = -1;
            try {
                size_t used = 0;
                slot = std::stoi(part, &used);
                // stoi stops at the first foreign character, so "3x" would pass as 3 without this
                // comparison. Empty or oversized parts throw and end as -1 as well.
                if (used != part.size()) slot = -1;
            } catch (const std::exception&) {
                slot = -1;
            }
            if (slot >= 0 && slot < slots &&
                std::find(RegenerationQueue.begin(), RegenerationQueue.end(), slot) == RegenerationQueue.end())
                RegenerationQueue.push_back(slot);
        }
    }
    // A completed order missing from the saved queue is added at the end; otherwise nothing would
    // ever refill its slot. The loop above left no null in the row, so each entry can be
    // dereferenced.
    for (int32_t slot = 0; slot < slots; ++slot)
        if (currentQuests[static_cast<size_t>(slot)]->IsComplete() &&
            std::find(RegenerationQueue.begin(), RegenerationQueue.end(), slot) == RegenerationQueue.end())
            RegenerationQueue.push_back(slot);
    // Slots wait but no start was saved, so the period is counted from just before the player's
    // last save, or from the present without a player.
    if (!RegenerationQueue.empty() && startTime <= 0) {
        const Player* player = OwnerPlayer();
        const DateTime lastSave = player ? player->LastSave : Clocks::DateTimeNow();
        startTime = Clocks::ToTime(DateTime(lastSave.Ticks() - 1));
    }
    // This makes up for the repair signal ignored during the load. It must come after the orders
    // are read, because an empty row with a start of -1 is what marks a pot that was never filled.
    if (IsRepaired() && currentQuests.empty() && startTime == -1) FirstFilling();
    // Refills that fell due while the game was closed happen here, and the next check is planned
    // if slots still wait.
    RegenerateTasks();
}

}  // namespace Dravik
