/*
 * Makes the registered storages look like one. AddStorage subscribes to a storage and counts what
 * it already holds; after that the storages' element events drive the index, also for changes made
 * through the manager. Those changes set a mute flag that holds back the relay but not the
 * counting. Storages are kept as plain pointers and not owned, so one has to be removed here
 * before it is destroyed.
 */
#include "items/storage/ExternalStorageManager.h"

#include <algorithm>

namespace Dravik {

namespace {
/// Sets the mute flag for one storage call and clears it after, also when the call throws.
class Mute {
public:
    explicit Mute(bool& flag) : flag(flag) { flag = true; }
    ~Mute() { flag = false; }
    Mute(const Mute&) = delete;
    Mute& operator=(const Mute&) = delete;

private:
    bool& flag;
};
}  // namespace

ExternalStorageManager& ExternalStorageManager::Instance() {
    // Allocated once and not deleted, so it stays usable while other static objects are being
    // destroyed.
    static ExternalStorageManager* manager = new ExternalStorageManager();
    return *manager;
}

void ExternalStorageManager::AddStorage(IExternalStorage* storage) {
    if (!storage || storage == this) return;
    if (std::find(_storages.begin(), _storages.end(), storage) != _storages.end()) return;
    _storages.push_back(storage);
    Subscribe(storage);
    // Contents present at registration go through the same handler as later changes, so they are
    // relayed to listeners as additions too.
    for (const Item& item : storage->Items()) ElementAdded(item);
}

void ExternalStorageManager::RemoveStorage(IExternalStorage* storage) {
    auto at = std::find(_storages.begin(), _storages.end(), storage);
    if (!storage || storage == this || at == _storages.end()) return;
    _storages.erase(at);
    storage->OnElementAdded().Remove(this, &ExternalStorageManager::ElementAdded);
    storage->OnElementRemoved().Remove(this, &ExternalStorageManager::ElementRemoved);
    // The handlers are already detached, so the remaining contents are counted out and relayed
    // here by hand.
    for (const Item& item : storage->Items()) ElementRemoved(item);
}

void ExternalStorageManager::Subscribe(IExternalStorage* storage) {
    storage->OnElementAdded().Add(this, &ExternalStorageManager::ElementAdded);
    storage->OnElementRemoved().Add(this, &ExternalStorageManager::ElementRemoved);
}

double ExternalStorageManager::GetCountItemInStorages(int32_t id) const {
    auto it = _itemsIndex.find(id);
    return it == _itemsIndex.end() ? 0 : it->second;
}

bool ExternalStorageManager::CanAdd(const Item& item) {
    return std::any_of(_storages.begin(), _storages.end(), [&item](IExternalStorage* s) { return s->CanAdd(item); });
}

bool ExternalStorageManager::CanRemove(const Item& item) {
    return std::any_of(_storages.begin(), _storages.end(), [&item](IExternalStorage* s) { return s->CanRemove(item); });
}

bool ExternalStorageManager::Add(const Item& item) {
    // Walks a copy of the list, so a storage that registers or leaves during a call cannot
    // invalidate the loop.
    for (IExternalStorage* storage : std::vector<IExternalStorage*>(_storages)) {
        if (!storage->CanAdd(item)) continue;
        Mute mute(_eventIsLock);
        // The first storage that accepts decides the result: if its Add returns false, no other
        // storage is tried.
        return storage->Add(item);
    }
    return false;
}

bool ExternalStorageManager::Add(int32_t id, double count, bool) { return Add(Item(id, count)); }

bool ExternalStorageManager::Remove(const Item& item) {
    for (IExternalStorage* storage : std::vector<IExternalStorage*>(_storages)) {
        if (!storage->CanRemove(item)) continue;
        Mute mute(_eventIsLock);
        return storage->Remove(item);
    }
    return false;
}

bool ExternalStorageManager::Remove(int32_t id, double count, bool) { return Remove(Item(id, count)); }

bool ExternalStorageManager::RemoveFrom(IExternalStorage& storage, const Item& item) {
    // CanRemove is not asked here; the storage's own Remove decides. The muted event still lowers
    // the index.
    Mute mute(_eventIsLock);
    return storage.Remove(item);
}

void ExternalStorageManager::Clear() {
    // Not muted, so removals that the storages report while clearing reach the listeners.
    for (IExternalStorage* storage : std::vector<IExternalStorage*>(_storages)) storage->Clear();
}

std::vector<Item> ExternalStorageManager::Items() const {
    std::vector<Item> all;
    for (IExternalStorage* storage : _storages) {
        for (Item& item : storage->Items()) all.push_back(std::move(item));
    }
    return all;
}

void ExternalStorageManager::RefreshItemsCount() {
    _itemsIndex.clear();
    for (const Item& item : Items()) {
        // Sums over all storages: 2 in one and 3 in another give 5. Negative ids are left out.
        if (item.id() >= 0) _itemsIndex[item.id()] += item.Count();
    }
}

void ExternalStorageManager::ElementAdded(const Item& item) {
    _itemsIndex[item.id()] += item.Count();
    if (!_eventIsLock) onElementAdded.Raise(item);
}

void ExternalStorageManager::ElementRemoved(const Item& item) {
    if (auto it = _itemsIndex.find(item.id()); it != _itemsIndex.end()) {
        it->second -= item.Count();
        // With 2 counted and 3 removed the entry would be -1, so the whole index is counted again
        // from the contents. An id without an entry is left alone, yet its removal is still
        // relayed.
        if (it->second < 0) RefreshItemsCount();
    }
    if (!_eventIsLock) onElementRemoved.Raise(item);
}

}  // namespace Dravik
