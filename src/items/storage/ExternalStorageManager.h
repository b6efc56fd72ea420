#pragma once
// The registry of external storages.
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "items/storage/IExternalStorage.h"

namespace Dravik {

using ExternalStorage::IExternalStorage;

/// Every external storage of the run, with a count per item id over all of them. Adds and removes go to the first
/// storage that accepts them whole (never split) and are not relayed, since the caller reports them itself;
/// element changes the storages make on their own are relayed. An index entry driven below zero is rebuilt from
/// the storages' contents.
class ExternalStorageManager : public Engine::Object, public IExternalStorage {
public:
    static ExternalStorageManager& Instance();

    void AddStorage(IExternalStorage* storage);
    void RemoveStorage(IExternalStorage* storage);
    double GetCountItemInStorages(int32_t id) const;

    Engine::Event<const Item&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const Item&>& OnElementRemoved() override { return onElementRemoved; }
    bool CanAdd(const Item& item) override;
    bool CanAdd(int32_t id, double count) { return CanAdd(Item(id, count)); }
    bool CanRemove(const Item& item) override;
    bool Add(const Item& item) override;
    bool Add(int32_t id, double count, bool needLockEvent = true);
    bool AddAndLockEvent(const Item& item) { return Add(item); }
    bool Remove(const Item& item) override;
    bool Remove(int32_t id, double count, bool needLockEvent = true);
    bool RemoveAndLockEvent(const Item& item) { return Remove(item); }
    /// Removes from that one storage without relaying.
    bool RemoveFrom(IExternalStorage& storage, const Item& item);
    void Clear() override;
    std::vector<Item> Items() const override;
    void RefreshItemsCount();
    const std::vector<IExternalStorage*>& Storages() const { return _storages; }

private:
    void ElementAdded(const Item& item);
    void ElementRemoved(const Item& item);
    void Subscribe(IExternalStorage* storage);

    std::vector<IExternalStorage*> _storages;
    std::unordered_map<int32_t, double> _itemsIndex;
    bool _eventIsLock = false;
    Engine::Event<const Item&> onElementAdded;
    Engine::Event<const Item&> onElementRemoved;
};

}  // namespace Dravik
