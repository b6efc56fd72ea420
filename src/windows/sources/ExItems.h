#pragma once
// Where an item comes from: the places in the player's town that give it, and the camera trip to the nearest.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Node.h"

namespace Dravik {

class EntityBase;
class EntityData;
class DatabaseEntry;
class IItem;
class ItemData;

/// Kinds of place that give an item; designer marks carry any of them, recipes and orders add their own.
enum class ProducerType : int32_t {
    Entity = 1,
    Clicker = 2,
    SpawnZone = 4,
    EntitiesWithTasks = 16,
    Achievement = 32,
    Clearable = 64,
    Everything = 119,
};

constexpr bool SharesFlag(ProducerType a, ProducerType b) {
    return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0;
}

/// Finds the places that give an item (designer marks, production recipes, product labels, order givers) and
/// shows the nearest; without any it asks for a shop that sells it, then looks at the merge board, and last tells
/// the player that nothing was found. The board and the orders live in lower folders, which fill the two slots
/// at start-up; an empty slot finds nothing.
class ExItems {
public:
    using ProducerType = Dravik::ProducerType;

    /// One place found: the entity's object on the map.
    struct Producer {
        Engine::Ref<Engine::Node> Object;
        ProducerType Type = ProducerType::Entity;
        Engine::SpriteHandle Icon;
    };

    /// The entity kinds whose recipes make the item, in table order.
    static std::vector<EntityData*> GetProducerTypes(const ItemData* item);
    static std::vector<EntityData*> GetProducerTypes(const IItem* item);
    static std::vector<Producer> GetProducers(const ItemData* item, ProducerType flags);
    static std::vector<Producer> GetProducers(const IItem* item, ProducerType flags);
    static void ShowProducerDefault(const ItemData* item, ProducerType flags);
    static void ShowProducerDefault(const IItem* item, ProducerType flags);
    /// Closes the windows, then on the next frame shows an item's producers or the nearest entity of a kind.
    static void ShowProducerDefault(DatabaseEntry* entry);

    /// The player's entities that hand out orders able to reward the item.
    static inline std::function<std::vector<EntityBase*>(const ItemData&)> OrderGivers;
    /// The board's object when the player's merge board uses the item; null otherwise.
    static inline std::function<Engine::Node*(const ItemData&)> BoardShowing;
};

}  // namespace Dravik
