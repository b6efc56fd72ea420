/*
 * Binds item ids to the player's storages and answers lookups, capacity questions, upgrades and
 * item requests through that binding. InitCache fills the table from the item database, and nearly
 * every lookup by id reads it. The table holds raw pointers into Storages, so a change that moves
 * the vector's elements needs a forced InitCache before the next lookup. Creation links the
 * player's own events to the global ones, while the start gathers the requesters under the player
 * and sums their wishes into requestCount. Gains and losses in external storages enter the same
 * event path as those of the own stacks.
 */
#include "items/PlayerItems.h"

#include <algorithm>
#include <map>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(PlayerItems)

void PlayerItems::Describe(Engine::Type<PlayerItems>& type) {
    DeclareNames(type.Info(), "it", "Items");
    type.Field("itemsDefault", &PlayerItems::itemsDefault);
    type.Field("Storages", &PlayerItems::Storages);
}

void PlayerItems::OnCreate() {
    PlayerStored<PlayerItems>::OnCreate();
    ItemsUpdatedEvent.Add(this, &PlayerItems::RelayItems);
    ItemUpdatedEventEnd.Add(this, &PlayerItems::RelayVisual);
    InitCache(false);
}

void PlayerItems::OnStart() {
    // Collected afresh, so a second start does not list a requester twice and double its wishes.
    requesters.clear();
    if (Player) {
        std::vector<Engine::Component*> components;
        Player->GetNode().GetComponentsInChildren(components, true);
        for (Engine::Component* component : components) {
            if (auto* requester = dynamic_cast<IItemRequester*>(component)) {
                requesters.push_back(requester);
                requester->OnUpdate().Add(this, &PlayerItems::RefreshRequests);
            }
        }
    }
    const ItemDatabase* table = ItemDatabase::Instance();
    // The id itself is the index, hence one entry more than the highest id: a MaxID of 250 gives
    // 251 entries. Without a database the vector stays empty and GetItemRequested answers 0.
    requestCount.assign(table ? static_cast<size_t>(table->MaxID()) + 1 : 0, 0.0);
    Player::OnBeforeLoad.Add(this, &PlayerItems::ResetRequests);
    started = true;
}

// The load event is static and the external manager is shared, so both would keep calling a
// destroyed object if its handlers stayed.
void PlayerItems::OnDestroy() {
    UnsubscribeExternal();
    Player::OnBeforeLoad.Remove(this, &PlayerItems::ResetRequests);
    PlayerStored<PlayerItems>::OnDestroy();
}

// Puts the owning player in front, so that a global listener can tell whose items changed.
void PlayerItems::RelayItems(int32_t id, double count) { ItemsUpdatedEventGlobal.Raise(Player.Get(), id, count); }

void PlayerItems::RelayVisual(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstTime) {
    ItemUpdatedEventEndGlobal.Raise(Player.Get(), id, count, source, type, isFirstTime);
}

// An unforced call returns at once when the cache is filled. A forced one rebuilds the bindings
// and also wipes shownItems, after which the next gain of an item counts as its first again.
void PlayerItems::InitCache(bool forced) {
    if (!forced && !shownItems.empty()) return;
    const ItemDatabase* table = ItemDatabase::Instance();
    const size_t count = table ? static_cast<size_t>(table->MaxID()) + 1 : 0;
    shownItems.assign(count, false);
    storageBindings.assign(count, nullptr);
    for (Storage& storage : Storages) {
        ExValueByTag::ValidateTagMask(storage.Filters);
        // The ids are inserted again below, so those of an earlier binding must not remain.
        storage.FilteredItems.clear();
    }
    if (table && !Storages.empty()) {
        for (ItemData* item : table->TypedEntries()) {
            // The first storage is the fallback for an item that no filter accepts. Otherwise the
            // first match in list order wins: an item accepted by the second and the third storage
            // is bound to the second.
            Storage* bound = &Storages.front();
            for (Storage& storage : Storages) {
                if (ExValueByTag::CheckFilter(storage.Filters, item, true)) {
                    bound = &storage;
                    break;
                }
            }
            storageBindings[static_cast<size_t>(item->ID())] = bound;
            bound->FilteredItems.insert(item->ID());
        }
    }
    SubscribeExternal();
}

void PlayerItems::SubscribeExternal() {
    // Removing first keeps a repeated InitCache from registering the handlers twice, which would
    // report each external change twice.
    UnsubscribeExternal();
    ExternalStorageManager::Instance().OnElementAdded().Add(this, &PlayerItems::ExternalAdded);
    ExternalStorageManager::Instance().OnElementRemoved().Add(this, &PlayerItems::ExternalRemoved);
}

void PlayerItems::UnsubscribeExternal() {
    ExternalStorageManager::Instance().OnElementAdded().Remove(this, &PlayerItems::ExternalAdded);
    ExternalStorageManager::Instance().OnElementRemoved().Remove(this, &PlayerItems::ExternalRemoved);
}

void PlayerItems::ExternalAdded(const Item& item) {
    RaiseChange(item.id(), item.Count(), nullptr, DisplayType::Hidden, false);
}

void PlayerItems::ExternalRemoved(const Item& item) {
    // A loss travels as a negative count through the same event as a gain.
    RaiseChange(item.id(), -item.Count(), nullptr, DisplayType::Hidden, false);
}

// Empties every storage before anything is put back. Moving stacks one by one could place an item
// in a storage still to be visited, which would then handle it again. NoCheck keeps a full target
// from cutting a stack, and no change events are raised here because the player's totals are only
// moved.
void PlayerItems::RedistributeItems() {
    std::vector<Item> all;
    for (Storage& storage : Storages) {
        for (const Item& item : storage.Items) all.push_back(item);
        storage.Clear();
    }
    for (const Item& item : all) {
        if (Storage* storage = GetStorage(item.id())) storage->Add(item.id(), item.Count(), ProcessMethod::NoCheck);
    }
}

PlayerItems::Storage* PlayerItems::GetStorage(int32_t itemId) {
    // An id outside the table falls back to the first storage, whereas GetItemInStorage and
    // GetStorageTight treat it as having none. An id inside the table that belongs to no item
    // yields null, so callers must check.
    if (!InRange(itemId)) return Storages.empty() ? nullptr : &Storages.front();
    return storageBindings[static_cast<size_t>(itemId)];
}

// An empty or unknown tag also yields the first storage, so the answer does not prove that the tag
// exists.
PlayerItems::Storage* PlayerItems::GetStorage(std::string_view tag) {
    for (Storage& storage : Storages) {
        if (!tag.empty() && storage.StorageName == tag) return &storage;
    }
    return Storages.empty() ? nullptr : &Storages.front();
}

Item* PlayerItems::GetItemInStorage(int32_t id) {
    Storage* storage = InRange(id) ? storageBindings[static_cast<size_t>(id)] : nullptr;
    return storage ? storage->GetItem(id) : nullptr;
}

Item* PlayerItems::GetItemInStorage(std::string_view name) {
    const ItemDatabase* table = ItemDatabase::Instance();
    const ItemData* data = table ? (*table)[name] : nullptr;
    return data ? GetItemInStorage(data->ID()) : nullptr;
}

double PlayerItems::ItemCountInStorage(int32_t id) {
    const Item* item = GetItemInStorage(id);
    return item ? item->Count() : 0;
}

// Returns the storage that lacks room, so null means that nothing stands in the way.
PlayerItems::Storage* PlayerItems::GetStorageTight(int32_t id, double count, ProcessMethod method) {
    Storage* storage = InRange(id) ? storageBindings[static_cast<size_t>(id)] : nullptr;
    return storage && !storage->CanAdd(id, count, method) ? storage : nullptr;
}

PlayerItems::Storage* PlayerItems::GetStorageTight(const std::vector<Item>* items, ProcessMethod method) {
    if (!items || method == ProcessMethod::NoCheck) return nullptr;
    std::vector<int64_t> sums(Storages.size(), 0);
    for (const Item& item : *items) {
        const ItemData* data = item.Data();
        if (!data || data->Weight == ItemData::WeightMode::Weightless) continue;
        Storage* storage = GetStorage(item.id());
        if (!storage) continue;
        // The bindings point into Storages, so the distance from its first element is the
        // storage's index.
        const auto index = static_cast<size_t>(storage - Storages.data());
        // Reject needs room for the full counts, the other methods only for one unit per entry.
        // With a size of 100, an amount of 95 and entries of 4 and 3, Reject compares 102 and
        // finds the storage tight, while Truncate compares 97 and lets it pass.
        sums[index] += method == ProcessMethod::Reject ? Engine::SaturatingCast<int64_t>(item.Count()) : 1;
    }
    for (size_t i = 0; i < Storages.size(); ++i) {
        Storage& storage = Storages[i];
        if (!storage.Unlimited && sums[i] > 0 && storage.Size().Value() < storage.CurrentAmount() + sums[i]) {
            return &storage;
        }
    }
    return nullptr;
}

void PlayerItems::StorageRequestUpgrade(int32_t itemId) {
    if (Storage* storage = GetStorage(itemId)) storage->RequestUpgrade();
}

void PlayerItems::StorageRequestUpgrade(const std::vector<Item>& items) {
    if (Storage* storage = GetStorageTight(&items, ProcessMethod::Reject)) storage->RequestUpgrade();
}

bool PlayerItems::TryUpgrade(Storage& storage, Engine::Node* mapObject, std::function<void()> onUpgrade) {
    const auto price = storage.UpgradePrice();
    if (!price || !CanRemoveItems(&*price)) return false;
    UpgradeableValue& size = storage.Size();
    Storage* target = &storage;
    // The callback may run after the node is gone, so it keeps a Ref and not the bare pointer. The
    // storage is held by plain pointer and must stay in place until then.
    Engine::Ref<Engine::Node> source(mapObject);
    size.TryUpgrade(
        nullptr,
        [target, source, onUpgrade] {
            Storage::OnStorageUpdate.Raise(target, source.Get());
            if (onUpgrade) onUpgrade();
            // The default size follows last, so the event's listeners and onUpgrade still see its
            // former level.
            target->DefaultSize.Level(target->Size().Level());
        },
        nullptr, false);
    return true;
}

void PlayerItems::RefreshRequests() {
    // Each update recounts from zero by asking every requester for every id. If two of them want 3
    // and 2 of one id, its entry becomes 5.
    std::fill(requestCount.begin(), requestCount.end(), 0.0);
    for (size_t r = requesters.size(); r-- > 0;) {
        for (size_t id = requestCount.size(); id-- > 0;) {
            requestCount[id] += requesters[r]->GetItemRequested(static_cast<int32_t>(id));
        }
    }
}

void PlayerItems::ResetRequests(Dravik::Player*, bool) { std::fill(requestCount.begin(), requestCount.end(), 0.0); }

double PlayerItems::GetItemRequested(int32_t itemId) const {
    if (!started || itemId < 0 || static_cast<size_t>(itemId) >= requestCount.size()) return 0;
    return requestCount[static_cast<size_t>(itemId)];
}

// True means that a problem was found. Both checks run, so one pass can report both.
bool PlayerItems::LaunchPadTest() {
    bool problem = false;
    for (const ItemLight& item : itemsDefault) {
        if (!item.Data()) {
            Engine::Log::Info("Items. 1. Default items contains null");
            problem = true;
        }
    }
    if (Storages.empty()) {
        Engine::Log::Info("Items. 2. No storages found");
        problem = true;
    } else if (!problem) {
        Engine::Log::Info("Items is Ok.");
    }
    return problem;
}

}  // namespace Dravik
