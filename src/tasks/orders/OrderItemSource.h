#pragma once
// The features that hand out orders as places items come from.
#include <vector>

namespace Dravik {

class EntityBase;
class ItemData;

/// Tells the item source finder which of the player's entities hand out orders that pay an item: those with a
/// component or entity data (`ITaskUser`) whose generator is one of the order table's producers of the item. Without
/// entities or an order table it names none.
class OrderItemSource {
public:
    static std::vector<EntityBase*> OrderGivers(const ItemData& item);
    /// Fills the finder's order slot; once, before the first scene.
    static void Install();
};

}  // namespace Dravik
