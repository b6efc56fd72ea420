#pragma once
// A holder of the player's items outside the item storages, such as the merge board.
#include <vector>

#include "base/Event.h"
#include "items/values/Item.h"

namespace Dravik::ExternalStorage {

/// Something that holds items with rules of its own. It reports every element that comes or goes, so that the
/// registry can count it and relay it to the player's items.
class IExternalStorage {
public:
    virtual ~IExternalStorage() = default;
    virtual Engine::Event<const Item&>& OnElementAdded() = 0;
    virtual Engine::Event<const Item&>& OnElementRemoved() = 0;
    virtual bool CanAdd(const Item& item) = 0;
    virtual bool CanRemove(const Item& item) = 0;
    virtual bool Add(const Item& item) = 0;
    virtual bool Remove(const Item& item) = 0;
    virtual void Clear() = 0;
    /// The items held, one per element for a board.
    virtual std::vector<Item> Items() const = 0;
};

}  // namespace Dravik::ExternalStorage
