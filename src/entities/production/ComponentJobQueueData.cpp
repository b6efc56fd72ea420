/*
 * Runs the production queue of an entity: jobs wait in order, finished ones become drops, and
 * drops are claimed into the player's items. The AddJob overloads end in MakeJob, which sets each
 * job's ending time behind the one before it. UpdateSecond then compares the front job with the
 * clock, turns it into a drop and starts the next. DoCurrentJob and SpeedUpSeconds only move
 * ending times and let UpdateSecond do the finishing. The raw pointer lastAddedJob refers to a job
 * owned by jobs, so code that empties or refills the queue has to keep it in step.
 */
#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ComponentJobQueueData)
void ComponentJobQueueData::Describe(Engine::Type<ComponentJobQueueData>& type) {
    type.Field("RecipeList", &ComponentJobQueueData::RecipeList);
    type.Field("UseBonusTime", &ComponentJobQueueData::UseBonusTime);
    // A duration that UpdateSecond adds to the clock; the result is kept in bonusTime, with a
    // small b, which is the moment the bonus runs out.
    type.Field("BonusTime", &ComponentJobQueueData::BonusTime);
    type.Field("Bonus", &ComponentJobQueueData::Bonus);
    type.Field("queueSlotsBasic", &ComponentJobQueueData::queueSlotsBasic);
    type.Field("queueSlotsMax", &ComponentJobQueueData::queueSlotsMax);
}

namespace {
// Prefers the player of the registry that controls the entity and falls back to the current player
// when there is no entity, registry or player. The result can still be tested for null, as the
// claiming methods do.
PlayerItems* ItemsOf(const EntityBase* entity) {
    PlayerEntities* registry = entity ? entity->Controller() : nullptr;
    if (registry && registry->Player) return PlayerItems::Get(registry->Player.Get());
    return PlayerItems::Current();
}

// Experience is credited as an ordinary item. Without an item table, or with a negative experience
// id, nothing is added and the claim goes on.
void AddExperience(PlayerItems& items, double amount) {
    const ItemDatabase* table = ItemDatabase::Instance();
    if (table && table->expId() >= 0) items.AddItem(table->expId(), amount, nullptr, ProcessMethod::NoCheck);
}
}  // namespace

void ComponentJobQueueData::OnInit() {
    // A count already above the basic one, such as one with purchased slots, is kept. Otherwise
    // the basic count applies, capped by the maximum: basic 2 and maximum 0 give 0.
    queueSlots = queueSlots > queueSlotsBasic ? queueSlots : std::min(queueSlotsBasic, queueSlotsMax);
}

std::optional<Engine::JsonObject> ComponentJobQueueData::Serialize() const {
    Engine::JsonObject record;
    if (!jobs.empty()) {
        Engine::JsonArray list;
        for (const auto& job : jobs) list.Add(job->Serialize());
        record.Set("jb", std::move(list));
    }
    if (!drop.empty()) {
        Engine::JsonArray list;
        for (const auto& waiting : drop) list.Add(waiting->Serialize());
        record.Set("dr", std::move(list));
    }
    // Only a count above the basic one is stored, so a queue without extra slots follows later
    // changes of queueSlotsBasic.
    if (queueSlots > queueSlotsBasic) record.Set("s", queueSlots);
    // With no jobs, drops or extra slots there is nothing to save, and the caller gets no record
    // instead of an empty one.
    if (record.Empty()) return std::nullopt;
    return record;
}

void ComponentJobQueueData::Deserialize(const Engine::JsonObject& record) {
    // Reset before the jobs are released, because it points at one of them.
    lastAddedJob = nullptr;
    jobs.clear();
    if (const Engine::JsonValue* saved = record.Find("jb"); saved && saved->TryArray()) {
        for (const Engine::JsonValue& item : *saved->TryArray()) {
            if (!item.TryObject()) continue;
            jobs.push_back(std::make_shared<EntityJob>(*item.TryObject()));
            // Ends up at the last loaded job, so that a job added later is timed behind the
            // restored queue.
            lastAddedJob = jobs.back().get();
        }
    }
    if (const Engine::JsonValue* saved = record.Find("dr"); saved && saved->TryArray()) {
        drop.clear();
        for (const Engine::JsonValue& item : *saved->TryArray())
            if (item.TryObject()) drop.push_back(std::make_shared<EntityDrop>(*item.TryObject()));
    }
    const auto slots = JSONHelper::Get<uint8_t>(record, "s", queueSlotsBasic);
    // Brings the stored count into the present limits: with basic 2 and maximum 5, a stored 1
    // becomes 2 and a stored 9 becomes 5.
    queueSlots = slots < queueSlotsBasic ? queueSlotsBasic : std::min(slots, queueSlotsMax);
}

// The first match wins when several recipes make the same item. The pointer refers to the entry
// inside RecipeList and must not outlive it.
const ItemCraftData* ComponentJobQueueData::GetRecipe(int32_t itemId) const {
    for (const ItemCraftData& recipe : RecipeList)
        if (recipe.Item.id() == itemId) return &recipe;
    return nullptr;
}

// Looks at the first component alone; an item used as a later component is not found, and recipes
// without components are skipped.
const ItemCraftData* ComponentJobQueueData::GetRecipeByComponent(int32_t itemId) const {
    for (const ItemCraftData& recipe : RecipeList)
        if (!recipe.Components.empty() && recipe.Components.front().id() == itemId) return &recipe;
    return nullptr;
}

// Replaces the drops with copies, so the caller's list stays its own. A null list just empties
// them, and listeners are told in either case.
void ComponentJobQueueData::SetDrop(const std::vector<EntityDrop>* drops) {
    drop.clear();
    if (drops)
        for (const EntityDrop& copy : *drops) drop.push_back(std::make_shared<EntityDrop>(copy));
    DropsChanged();
}

void ComponentJobQueueData::ClearDrop() {
    if (drop.empty()) return;
    drop.clear();
    DropsChanged();
}

void ComponentJobQueueData::ClearJobs() {
    jobs.clear();
    // Cleared together with the queue, since the job it pointed at may have been destroyed by the
    // line above.
    lastAddedJob = nullptr;
}

// Starts from true, so a claim goes ahead unless a listener of OnTryClaim changes the flag it is
// handed.
bool ComponentJobQueueData::IsClaimAllowed() {
    bool allowed = true;
    OnTryClaim.Raise(this, allowed);
    return allowed;
}

EntityJob* ComponentJobQueueData::AddJob(const ItemData* item) {
    const ItemCraftData* recipe = item ? GetRecipe(item->ID()) : nullptr;
    if (!recipe) {
        Engine::Log::Error("Failed to add task: receipe for item \"{}\" not found for entity {}",
                           item ? item->Name() : "null", Data() ? Data()->Name() : "null");
        return nullptr;
    }
    return AddJob(*recipe);
}

EntityJob* ComponentJobQueueData::AddJob(const ItemData* item, int32_t count) {
    const ItemCraftData* recipe = item ? GetRecipe(item->ID()) : nullptr;
    if (!recipe) return AddJob(item);  // logs the missing recipe
    return AddJob(recipe->Time, item->ID(), count);
}

EntityJob* ComponentJobQueueData::AddJob(const ItemCraftData& recipe) {
    return AddJob(recipe.Time, recipe.Item.id(), recipe.Item.Count());
}

// Listeners hear of the enqueuing before the beginning. The begin events are raised here only if
// the new job is the current one, with false as the last argument; a job that had to wait gets
// them from UpdateSecond, with true.
EntityJob* ComponentJobQueueData::AddJob(int32_t duration, int32_t itemId, double count) {
    EntityJob* job = MakeJob(duration, itemId, count);
    if (!job) return nullptr;
    OnProduceEnqueue.Raise(this, job);
    OnGlobalProduceEnqueue.Raise(this, job);
    if (GetCurrentJob() == job) {
        OnProduceBegin.Raise(this, job, false);
        OnGlobalProduceBegin.Raise(this, job, false);
    }
    return job;
}

// Queues a job without a product. Its id of -1 makes UpdateSecond skip the product drop, and no
// enqueue events are raised.
EntityJob* ComponentJobQueueData::AddJob(int32_t duration) {
    EntityJob* job = MakeJob(duration, -1, 0);
    if (job && GetCurrentJob() == job) {
        OnProduceBegin.Raise(this, job, false);
        OnGlobalProduceBegin.Raise(this, job, false);
    }
    return job;
}

EntityJob* ComponentJobQueueData::MakeJob(int32_t duration, int32_t itemId, double count) {
    // The comparison lets one job run besides the waiting ones: with queueSlots 2, three jobs are
    // accepted and the fourth is refused. With 0 slots a single job can still run.
    if (jobs.size() > queueSlots) {
        Engine::Log::Warning("Jobs queue for {} is full!", Owner() ? Owner()->NameFull() : "?");
        return nullptr;
    }
    // Jobs run one after another, so a new one starts when the last one ends. At time 100, a job
    // of 30 seconds ends at 130 and a following one of 20 at 150. The test for an empty queue
    // comes first because lastAddedJob may still refer to a finished job while UpdateSecond is
    // raising events.
    const int64_t start = !jobs.empty() && lastAddedJob ? lastAddedJob->endingTime : Clocks::time();
    jobs.push_back(std::make_shared<EntityJob>(itemId, count, start + duration, duration));
    lastAddedJob = jobs.back().get();
    if (Entity()) Entity()->StateChange(this, EntityState::PRODUCE);
    return lastAddedJob;
}

// Ends the bonus period at most once, as bonusActive is cleared on the first call at or after
// bonusTime. Returns true only for that call.
bool ComponentJobQueueData::ExpireBonus() {
    if (!UseBonusTime || Clocks::time() < bonusTime || !bonusActive) return false;
    bonusActive = false;
    // The bonus leaves only when another drop is waiting: a lone bonus stays until claimed.
    if (drop.size() >= 2) {
        auto marked = std::find_if(drop.begin(), drop.end(), [](const auto& d) { return d->isBonus; });
        if (marked != drop.end()) drop.erase(marked);
    }
    if (OnBonusEnd) OnBonusEnd();
    return true;
}

void ComponentJobQueueData::UpdateSecond(float /*seconds*/) {
    // Runs before the jobs are looked at, so an old bonus is dealt with before a finishing job
    // starts a new period.
    ExpireBonus();
    // Shared ownership keeps the job alive after pop_front, while the finish events still pass it
    // on.
    std::shared_ptr<EntityJob> running = jobs.empty() ? nullptr : jobs.front();
    // An idle queue leaves here, so the state reset at the end happens when the last job finishes
    // and not on each tick.
    if (!running) return;
    // Several jobs can finish in one call, for instance after a long pause: with ending times 130
    // and 150 and the clock at 160, both become drops now.
    while (running && running->IsDone()) {
        if (running->ID() >= 0) {
            if (queueSlotsMax == 0) drop.clear();  // such a building keeps only its newest product
            drop.push_back(std::make_shared<EntityDrop>(*running));
        }
        jobs.pop_front();
        if (UseBonusTime) {
            bonusActive = true;
            bonusTime = Clocks::time() + BonusTime;
            // A fresh drop each time: a claimed bonus must not lower the next one.
            auto bonus = std::make_shared<EntityDrop>(Bonus.Data(), Bonus.Count());
            bonus->isBonus = true;
            drop.push_back(std::move(bonus));
        }
        // By now the job has left the queue and its drop is in the list, so listeners see the
        // state after completion.
        OnProduceFinish.Raise(this, running.get());
        OnGlobalProduceFinish.Raise(this, running.get());
        running = jobs.empty() ? nullptr : jobs.front();
        DropsChanged();
        if (!running) break;
        OnProduceBegin.Raise(this, running.get(), true);
        OnGlobalProduceBegin.Raise(this, running.get(), true);
    }
    if (running) {
        OnProduceUpdate.Raise(this, running.get());
    } else {
        lastAddedJob = nullptr;
        if (Entity()) Entity()->StateReset(this);
    }
}

void ComponentJobQueueData::DoCurrentJob() {
    EntityJob* running = GetCurrentJob();
    if (!running) return;
    const int64_t now = Clocks::time();
    // Negative while the job is running. At time 100 with ending times 130 and 150 the shift is
    // -30, giving 100 and 120: the first job is finished and the next keeps its full 20 seconds.
    const int64_t shift = now - running->endingTime;
    for (const auto& job : jobs) job->endingTime += shift;
    running->endingTime = now;
    UpdateSecond(0);
}

bool ComponentJobQueueData::SpeedUpSeconds(int32_t seconds) {
    EntityJob* running = GetCurrentJob();
    if (!running) return false;
    // Limited to what the current job has left, so surplus seconds do not carry over to the next
    // job: 50 seconds against 30 remaining skip 30. A negative request counts as 0.
    const int64_t skip = std::min<int64_t>(std::max(seconds, 0), running->Timer());
    for (const auto& job : jobs) job->endingTime -= skip;
    UpdateSecond(0);
    return true;
}

// Prices only the slot directly after the present ones; another slot, or one beyond the maximum,
// gives -1. The formula's i counts slots above the basic ones: with basic 2 and 3 slots owned,
// slot 4 has i = 2, which the fallback formula prices at 20.
int32_t ComponentJobQueueData::SlotPrice(int32_t slot) {
    if (slot > queueSlotsMax || slot != queueSlots + 1) return -1;
    ComponentJobQueueSettings* settings = Settings();
    Expression formula = settings ? settings->SlotPrice : Expression("i * 10");
    return formula.EvaluateToInt({{"i", static_cast<double>(slot - queueSlotsBasic)}});
}

const DatabaseEntry* ComponentJobQueueData::Entry() const { return Entity() ? Entity()->EntityData() : Data(); }

bool ComponentJobQueueData::SpeedUp() {
    if (jobs.empty()) return false;
    PlayerItems* items = ItemsOf(Entity());
    // The price is worked out while the job is still unfinished and is taken before DoCurrentJob;
    // a failed payment leaves the queue as it was.
    const double price = GamePricing::SpeedUpPrice(this);
    if (!items || !items->RemoveItem(Item::GemID(), price)) return false;
    DoCurrentJob();
    return true;
}

// True means that a free slot was added or that a payment was handed over. A paid slot appears
// only when the payment calls back, so callers should wait for the queue update event.
bool ComponentJobQueueData::SlotPurchase() {
    const int32_t price = SlotPrice(queueSlots + 1);
    if (price < 0) return false;
    if (price == 0) {
        AddSlot();
        return true;
    }
    const EntityData* definition = Entity() ? Entity()->EntityData() : Data();
    const EntityCategorySettings* category = definition ? definition->Settings() : nullptr;
    Engine::Ref<ComponentJobQueueData> self(this);
    Payment::Pay(
        Item(Item::GemID(), price),
        [self] {
            if (self) self->AddSlot();
        },
        nullptr, nullptr, PaymentTag((category ? category->PaymentTag : std::string("craft")) + "_slot"));
    return true;
}

// Does not check the maximum itself; SlotPurchase has done so through SlotPrice.
void ComponentJobQueueData::AddSlot() {
    ++queueSlots;
    OnQueueUpdate.Raise();
    OnGlobalQueueUpdate.Raise(this);
}

// Only ever raises the count; a value that is not higher is ignored without an event.
void ComponentJobQueueData::SetSlotCount(uint8_t count) {
    if (count <= queueSlots) return;
    queueSlots = count;
    OnQueueUpdate.Raise();
    OnGlobalQueueUpdate.Raise(this);
}

void ComponentJobQueueData::DropsChanged() {
    OnDropUpdate.Raise(this);
    OnGlobalDropUpdate.Raise(this);
}

void ComponentJobQueueData::Claimed(EntityDrop* claimed) {
    OnDropClaimed.Raise(this, claimed);
    OnGlobalDropClaimed.Raise(this, claimed);
}

// Matches by address, so an equal drop elsewhere in the list stays.
void ComponentJobQueueData::RemoveDrop(const EntityDrop* target) {
    std::erase_if(drop, [target](const auto& d) { return d.get() == target; });
}

bool ComponentJobQueueData::ClaimDrop(bool one, ProcessMethod method) {
    if (drop.empty()) return false;
    return ClaimDrop(drop.front().get(), one, false, true, method);
}

// Claims one drop, or with byType the others of the same item as well. With one set, a single unit
// is taken and the loop ends after one round: a count of 3 becomes 2 and the drop stays.
bool ComponentJobQueueData::ClaimDrop(EntityDrop* target, bool one, bool byType, bool toInventory,
                                      ProcessMethod method) {
    auto held = [this](const EntityDrop* d) {
        // Only addresses are compared, so a target no longer in the list is refused before
        // anything is read from it.
        return std::any_of(drop.begin(), drop.end(), [d](const auto& own) { return own.get() == d; });
    };
    if (!target || !held(target)) return false;
    if (!IsClaimAllowed()) return false;
    const int32_t itemId = target->ID();
    PlayerItems* items = ItemsOf(Entity());
    // Holds the drop through RemoveDrop, so that it can still be handed to the claim listeners.
    std::shared_ptr<EntityDrop> current;
    for (const auto& own : drop)
        if (own.get() == target) current = own;
    while (current) {
        const ItemData* definition = current->AsItem();
        // A saved drop whose item no longer exists is removed and gives nothing.
        if (!definition) {
            RemoveDrop(current.get());
        } else {
            const double amount = one ? 1 : current->Count;
            if (toInventory) {
                if (!items || !items->AddItem(itemId, amount, nullptr, method)) {
                    if (items) items->StorageRequestUpgrade(itemId);
                    // A refused item stops the claim with its drop untouched; drops handed over in
                    // earlier rounds stay claimed.
                    return false;
                }
            }
            current->Count = std::max(0.0, current->Count - amount);
            if (current->Count <= 0) RemoveDrop(current.get());
            // Experience follows the units taken, with at least 1 for an item that grants any, and
            // is given even when toInventory is false.
            if (definition->ExpOnUse > 0 && items) AddExperience(*items, std::max(amount * definition->ExpOnUse, 1.0));
        }
        DropsChanged();
        Claimed(current.get());
        if (drop.empty()) {
            OnDropsClaimed.Raise(this);
            OnGlobalDropsClaimed.Raise(this);
        }
        current = nullptr;
        if (byType && !one)
            for (const auto& own : drop)
                if (own->ID() == itemId) {
                    current = own;
                    break;
                }
    }
    return true;
}

bool ComponentJobQueueData::ClaimDropAll(bool onlyIfAllFits, const std::map<const ItemData*, float>* factors,
                                         ProcessMethod method) {
    if (drop.empty()) return false;
    PlayerItems* items = ItemsOf(Entity());
    if (!items) return false;
    // Each drop is tested on its own and without its factor, so AddItem can still refuse one in
    // the loop below.
    bool allFit = true;
    for (const auto& waiting : drop)
        if (waiting->AsItem() && !items->CanAddItem(waiting->ID(), waiting->Count, method)) allFit = false;
    if (!allFit && onlyIfAllFits) {
        items->StorageRequestUpgrade(drop.front()->ID());
        return false;
    }
    bool claimedAny = false;
    while (!drop.empty()) {
        std::shared_ptr<EntityDrop> first = drop.front();
        if (const ItemData* definition = first->AsItem()) {
            double factor = 1;
            if (factors)
                if (auto it = factors->find(definition); it != factors->end()) factor = it->second;
            // The factor changes the items received but not the experience, which is based on the
            // plain count. A count of 3 with factor 1.5 is 4.5 and rounds to the even 4.
            const double amount = Engine::RoundHalfEven(first->Count * factor);
            if (!items->AddItem(first->ID(), amount, nullptr, method)) {
                // After a partial claim the remaining drops stay and the events below are still
                // raised. If the first drop is refused, nothing has changed and false is returned.
                if (claimedAny) break;
                return false;
            }
            if (definition->ExpOnUse > 0)
                AddExperience(*items, std::max(Engine::RoundHalfEven(definition->ExpOnUse * first->Count), 1.0));
        }
        Claimed(first.get());
        drop.erase(drop.begin());
        claimedAny = true;
    }
    DropsChanged();
    if (drop.empty()) {
        OnDropsClaimed.Raise(this);
        OnGlobalDropsClaimed.Raise(this);
    }
    return true;
}

}  // namespace Dravik
