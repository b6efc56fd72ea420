#pragma once
// The funnel, the inventory and the board as item storages.
#include "board/model/IMergeCollection.h"
#include "items/storage/IExternalStorage.h"

namespace Dravik {

class MergeContext;

/// Takes items that are board elements into the funnel, one element per unit, and reports every element that
/// enters or leaves it as one unit of its item. Refuses items of elements its merge context does not use.
class MergeFunnelExternalStorageProvider : public ExternalStorage::IExternalStorage, public Engine::Object {
public:
    MergeFunnelExternalStorageProvider(IMergeCollection& collection, const MergeContext* context);
    ~MergeFunnelExternalStorageProvider() override;

    Engine::Event<const Item&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const Item&>& OnElementRemoved() override { return onElementRemoved; }
    bool CanAdd(const Item& item) override;
    bool CanRemove(const Item& item) override;
    bool Add(const Item& item) override;
    bool Remove(const Item& item) override;
    void Clear() override { _collection.Clear(); }
    std::vector<Item> Items() const override;

private:
    IMergeCollection& _collection;
    const MergeContext* context;
    Engine::Event<const Item&> onElementAdded;
    Engine::Event<const Item&> onElementRemoved;
};

/// Lets the item system take elements off the board or the inventory, never put them there. Only elements that
/// can move and lie on a board count: a locked element is no item until it is unlocked, and the inventory's
/// elements are never counted.
class MergeRemoveOnlyExternalStorageProvider : public ExternalStorage::IExternalStorage, public Engine::Object {
public:
    explicit MergeRemoveOnlyExternalStorageProvider(IMergeCollection& collection);
    ~MergeRemoveOnlyExternalStorageProvider() override;

    Engine::Event<const Item&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const Item&>& OnElementRemoved() override { return onElementRemoved; }
    bool CanAdd(const Item&) override { return false; }
    bool CanRemove(const Item& item) override;
    bool Add(const Item&) override { return false; }
    bool Remove(const Item& item) override;
    void Clear() override { _collection.Clear(); }
    std::vector<Item> Items() const override;

private:
    std::vector<ElementPtr> Removable(const Item& item) const;

    IMergeCollection& _collection;
    Engine::Event<const Item&> onElementAdded;
    Engine::Event<const Item&> onElementRemoved;
};

}  // namespace Dravik
