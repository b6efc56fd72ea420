// Counting, adding and removing the player's items, and the events of each change.
#include <algorithm>
#include <map>

#include "base/Log.h"
#include "core/helpers/ExRoutine.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

namespace {
ItemData* ByName(std::string_view name) {
    const ItemDatabase* table = ItemDatabase::Instance();
    return table ? (*table)[name] : nullptr;
}

/// The counts of a list summed per id, in the order of each id's first entry.
std::vector<Item> SumPerId(const std::vector<Item>& items) {
    std::vector<Item> sums;
    for (const Item& item : items) {
        // Entries of one id must be judged together: with 5 held, entries of 3 and 4 would each
        // pass alone, but their sum of 7 does not.
        auto same = std::find_if(sums.begin(), sums.end(), [&item](const Item& s) { return s.id() == item.id(); });
        if (same == sums.end()) {
            sums.push_back(item);
        } else {
            same->Count(same->Count() + item.Count());
        }
    }
    return sums;
}

/// How much of the id one external storage holds.
double HeldIn(IExternalStorage& storage, int32_t id) {
    double held = 0;
    for (const Item& item : storage.Items()) {
        // A storage may list the same id in several entries, so all of them are added up.
        if (item.id() == id) held += item.Count();
    }
    return held;
}
}  // namespace

double PlayerItems::ItemCount(int32_t id) {
    // This is what the player is seen to own. Whether it can also leave its storages is decided by
    // PlanRemoval.
    return ExternalStorageManager::Instance().GetCountItemInStorages(id) + ItemCountInStorage(id);
}

double PlayerItems::ItemCount(std::string_view name) {
    const ItemData* data = ByName(name);
    return data ? ItemCount(data->ID()) : 0;
}

std::optional<Item> PlayerItems::GetItem(int32_t id) {
    const double count = ItemCount(id);
    if (count > 0) return Item(id, count);
    return std::nullopt;
}

std::optional<Item> PlayerItems::GetItem(std::string_view name) {
    const ItemData* data = ByName(name);
    return data ? GetItem(data->ID()) : std::nullopt;
}

Item PlayerItems::GetItemForced(int32_t id) {
    if (InRange(id) && storageBindings[static_cast<size_t>(id)])
        storageBindings[static_cast<size_t>(id)]->GetItemForced(id);
    // A fresh item with the total of own and external storages, so changing it alters no stack.
    // Unlike GetItem it also answers for a count of zero.
    return Item(id, ItemCount(id));
}

// Stacks are not merged: an id held both outside and in an own storage appears once for each. The
// predicate must be set, since calling an empty std::function throws.
std::vector<Item> PlayerItems::GetItems(const std::function<bool(const Item&)>& predicate) {
    std::vector<Item> found;
    for (const Item& item : ExternalStorageManager::Instance().Items()) {
        if (predicate(item)) found.push_back(item);
    }
    for (size_t s = Storages.size(); s-- > 0;) {
        auto& stacks = Storages[s].Items;
        for (size_t i = stacks.size(); i-- > 0;) {
            if (predicate(stacks[i])) found.push_back(stacks[i]);
        }
    }
    return found;
}

std::optional<std::vector<Item>> PlayerItems::NotEnought(const std::vector<Item>& items) {
    std::vector<Item> missing;
    for (const Item& sum : SumPerId(items)) {
        const double held = ItemCount(sum.id());
        // Entries of 3 and 4 of one id with 5 held give a single missing entry of 2.
        if (sum.Count() > held) missing.emplace_back(sum.id(), sum.Count() - held);
    }
    if (missing.empty()) return std::nullopt;
    return missing;
}

double PlayerItems::NotEnought(const Item* item) { return item ? NotEnought(item->id(), item->Count()) : 0; }

double PlayerItems::NotEnought(int32_t id, double count) { return std::max(count - ItemCount(id), 0.0); }

bool PlayerItems::CanRemoveItem(const IItem* item) { return item && item->Count() <= ItemCount(item->id()); }

bool PlayerItems::CanRemoveItem(int32_t id, double count) { return count <= ItemCount(id); }

bool PlayerItems::CanRemoveItems(const std::vector<Item>* items) {
    // No list means nothing to take, which succeeds. A null single item, in contrast, answers
    // false.
    if (!items) return true;
    for (const Item& sum : SumPerId(*items)) {
        if (!CanRemoveItem(&sum)) return false;
    }
    return true;
}

bool PlayerItems::CanAddItem(int32_t id, double count, ProcessMethod method) {
    // One willing external storage is enough, and the own storage is only asked when there is
    // none, in the order AddItem follows.
    return ExternalStorageManager::Instance().CanAdd(id, count) || !GetStorageTight(id, count, method);
}

bool PlayerItems::CanAddItems(const std::vector<Item>* items, ProcessMethod method, bool) {
    if (!items) return true;
    auto& external = ExternalStorageManager::Instance();
    // With Reject the list is judged as a whole: earlier entries bound for the same storage already load it.
    std::map<const Storage*, double> pending;
    for (const Item& item : *items) {
        // What an external storage accepts puts no load on the own storages and so is left out of
        // pending.
        if (external.CanAdd(item)) continue;
        Storage* storage = InRange(item.id()) ? storageBindings[static_cast<size_t>(item.id())] : nullptr;
        if (!storage) continue;
        // The other methods judge each entry alone against the present amount.
        if (method != ProcessMethod::Reject) {
            if (!storage->CanAdd(item.id(), item.Count(), method)) return false;
            continue;
        }
        double& earlier = pending[storage];
        const double loaded = storage->CurrentAmount();
        // The amount is raised for a moment by the weight of the earlier entries, so that the
        // storage's own CanAdd takes them into account. With a size of 100, an amount of 90 and
        // two entries weighing 6, the first ends at 96 and the second would reach 102 and is
        // refused.
        storage->CurrentAmount(loaded + earlier);
        const Item* stack = storage->GetItem(item.id());
        const double weight = ItemData::WeightAdd(item.Data(), stack ? stack->Count() : 0, item.Count());
        const bool fits = storage->CanAdd(item.id(), item.Count(), method);
        // Must be restored before the return below, or a mere question would leave the storage
        // fuller than it is.
        storage->CurrentAmount(loaded);
        if (!fits) return false;
        earlier += weight;
    }
    return true;
}

bool PlayerItems::AddItem(int32_t id, double count, Engine::Node* source, ProcessMethod method, DisplayType display) {
    const ItemDatabase* table = ItemDatabase::Instance();
    if (!table || id < 0 || id > table->MaxID()) {
        // Callers rely on success here: a finished production job must stay claimable.
        Engine::Log::Error("Item with ID {} is out of bounds", id);
        return true;
    }
    // The events say what was stored: a capped or rounded add takes less than was asked, and objectives and
    // counters that listen must not count the rest.
    double added = count;
    // An external storage that accepts the item takes the whole count, and the own stacks stay
    // untouched.
    if (!ExternalStorageManager::Instance().Add(id, count)) {
        Storage* storage = InRange(id) ? storageBindings[static_cast<size_t>(id)] : nullptr;
        if (!storage) return false;
        const Item* stack = storage->GetItem(id);
        // The number is copied out before the add, because Add may change the stacks that the
        // pointer leads into.
        const double before = stack ? stack->Count() : 0;
        if (!storage->Add(id, count, method)) return false;
        // If a stack of 95 is asked to take 10 and stops at 100, the events report 5.
        added = storage->GetItemForced(id).Count() - before;
    }
    // Read before it is set, so only the first gain is flagged. Losing the item later does not
    // clear the mark.
    const bool wasShown = InRange(id) && shownItems[static_cast<size_t>(id)];
    if (InRange(id)) shownItems[static_cast<size_t>(id)] = true;
    RaiseChange(id, added, source, display, !wasShown);
    return true;
}

bool PlayerItems::AddItem(const IItem* item, Engine::Node* source, ProcessMethod method, DisplayType display) {
    return item && AddItem(item->id(), item->Count(), source, method, display);
}

bool PlayerItems::AddItems(const std::vector<Item>* items, Engine::Node* source, ProcessMethod method,
                           DisplayType display) {
    if (!items) return true;
    // Each add raises events whose listeners may change the caller's list, so the loop runs over a
    // copy.
    const std::vector<Item> copy = *items;
    if (!CanAddItems(&copy, method)) return false;
    for (const Item& item : copy) {
        // Entries with a negative id or a count not above zero are skipped without failing the
        // call.
        if (item.id() >= 0 && item.Count() > 0) AddItem(item.id(), item.Count(), source, method, display);
    }
    return true;
}

std::optional<PlayerItems::RemovalPlan> PlayerItems::PlanRemoval(int32_t id, double count) {
    if (ItemCount(id) < count) return std::nullopt;
    // What remains after the own stack: 10 wanted with 4 held leaves 6, with 15 held it leaves 0.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the count is negative.
    double rest = count - std::clamp(ItemCountInStorage(id), 0.0, std::max(count, 0.0));
    RemovalPlan plan;
    for (IExternalStorage* holder : ExternalStorageManager::Instance().Storages()) {
        if (rest <= 0) break;
        const double take = std::min(rest, HeldIn(*holder, id));
        // A storage that refuses its share is passed over whole, and the next one is asked for the
        // same rest.
        if (take <= 0 || !holder->CanRemove(Item(id, take))) continue;
        plan.emplace_back(holder, take);
        rest -= take;
    }
    // With a rest of 6, a refusing storage that holds 4 and a willing one that holds 5, 1 stays
    // uncovered and there is no plan. An empty plan is different: it means that the own stack
    // suffices.
    if (rest > 0) return std::nullopt;
    return plan;
}

bool PlayerItems::CanTakeItems(const std::vector<Item>& items) {
    for (const Item& sum : SumPerId(items)) {
        // Only the existence of a plan matters here; it is thrown away and nothing is taken.
        if (!PlanRemoval(sum.id(), sum.Count())) return false;
    }
    return true;
}

bool PlayerItems::RemoveItem(int32_t id, double count, Engine::Node* source, DisplayType type) {
    // The external part is planned first: when the storages cannot give it all, nothing is taken.
    const auto plan = PlanRemoval(id, count);
    if (!plan) return false;
    const double own = ItemCountInStorage(id);
    // A count above zero proves that the id is bound, so GetStorage cannot be null here. The own
    // part goes first: if it is refused, the external storages have not been touched yet.
    if (own > 0 && !GetStorage(id)->Remove(id, std::min(count, own))) return false;
    for (const auto& [holder, take] : *plan) {
        if (!ExternalStorageManager::Instance().RemoveFrom(*holder, Item(id, take))) {
            Engine::Log::Error("An external storage refused to give up {} of item {} it offered", take, id);
        }
    }
    RaiseChange(id, -count, source, type, false);
    return true;
}

bool PlayerItems::RemoveItem(const IItem* item, Engine::Node* source, DisplayType type) {
    return item && RemoveItem(item->id(), item->Count(), source, type);
}

bool PlayerItems::RemoveItem(const ItemData* item, double count, Engine::Node* source, DisplayType type) {
    return item && RemoveItem(item->ID(), count, source, type);
}

bool PlayerItems::RemoveItems(const std::vector<Item>* items, Engine::Node* source, DisplayType type) {
    if (!CanRemoveItems(items)) return false;
    if (!items) return true;
    // Holding enough is not sufficient, since some elements cannot leave. Asking for the whole
    // list before the first removal avoids taking half of it.
    if (!CanTakeItems(*items)) return false;
    bool all = true;
    // RemoveItem stands left of the &&, so the remaining entries are still processed after one has
    // failed.
    for (const Item& item : *items) all = RemoveItem(item.id(), item.Count(), source, type) && all;
    return all;
}

void PlayerItems::RaiseChange(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstTime) {
    Dravik::Player* current = Player::Current();
    // While a save is being loaded, the stacks fill without telling anyone.
    if (!current || !current->IsLoaded()) return;
    OnGlobalItemsUpdate.Raise(id, count, source);
    ItemsUpdatedEvent.Raise(id, count);
    // The handlers receive references and may rewrite id, count, source and type. The logical
    // events have gone out before with the real change, so a rewrite affects only what is shown.
    ItemUpdatedEventOverride.Raise(id, count, source, type);
    if (openBatches.empty()) {
        ItemUpdatedEventEnd.Raise(id, count, source, type, isFirstTime);
    } else {
        // The most recently opened batch collects the change. It keeps a Ref because the node may
        // be gone when the batch is played.
        openBatches.back()->Stack.push_back({id, count, Engine::Ref<Engine::Node>(source), type, isFirstTime});
    }
}

void PlayerItems::EffectDelayBegin() {
    auto batch = std::make_shared<EffectStack>();
    openBatches.push_back(batch);
    // The timer plays a batch that nobody has ended. It holds only a weak pointer, so after
    // EffectDelayEnd the lock fails and the changes are not shown twice.
    std::weak_ptr<EffectStack> weak = batch;
    Delay::CallIn(
        [weak] {
            auto open = weak.lock();
            if (!open) return;
            auto at = std::find(openBatches.begin(), openBatches.end(), open);
            if (at == openBatches.end()) return;
            // Taken off the list before playing: a listener that changes items would otherwise
            // append to the very vector being walked.
            openBatches.erase(at);
            Play(*open);
        },
        3);
}

PlayerItems::EffectStack PlayerItems::EffectDelayEnd() {
    if (openBatches.empty()) return {};
    // The caller now owns the changes and must pass them to EffectDelayExecute, or they are not
    // shown. With no batch open the answer is empty, which plays as nothing.
    EffectStack batch = std::move(*openBatches.back());
    openBatches.pop_back();
    return batch;
}

void PlayerItems::Play(const EffectStack& batch) {
    PlayerItems* items = Current();
    if (!items || items->ItemUpdatedEventEnd.Empty()) return;
    for (const OnItemUpdateStack& change : batch) {
        // Raised directly, because the override handlers already ran when the change was recorded.
        items->ItemUpdatedEventEnd.Raise(change.ID, change.Count, change.Object.Get(), change.Type, change.IsFirstItem);
    }
}

void PlayerItems::EffectDelayExecute(EffectStack batch, float delay) {
    PlayerItems* items = Current();
    if (delay > 0 && items) {
        ExRoutine::CallTimeout(
            items, [batch] { Play(batch); }, delay);
        return;
    }
    Play(batch);
}

// Only shows the items, last entry first; no stack changes and none is marked as a first gain.
void PlayerItems::EffectDelayExecute(const std::vector<Item>& items, Engine::Node* source, DisplayType type,
                                     float delay) {
    EffectStack batch;
    for (size_t i = items.size(); i-- > 0;) {
        batch.Stack.push_back({items[i].id(), items[i].Count(), Engine::Ref<Engine::Node>(source), type, false});
    }
    EffectDelayExecute(std::move(batch), delay);
}

void PlayerItems::EffectPlay(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstItem) {
    // Skips the logical events, the override handlers and any open batch.
    ItemUpdatedEventEnd.Raise(id, count, source, type, isFirstItem);
}

}  // namespace Dravik
