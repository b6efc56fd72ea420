/*
 * Finds the player's entities that hand out orders paying a given item, and plugs that search into
 * the item source finder. The order table names the generators that produce the item, then each
 * entity is searched for a part using one of them.
 */
#include "tasks/orders/OrderItemSource.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponent.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/TaskGroup.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

std::vector<EntityBase*> OrderItemSource::OrderGivers(const ItemData& item) {
    std::vector<EntityBase*> givers;
    const PlayerEntities* registry = PlayerEntities::Current();
    const TaskDatabase* table = TaskDatabase::Instance();
    if (!registry || !table) return givers;
    const std::vector<TaskData*> producers = table->GetProducers(&item);
    if (producers.empty()) return givers;
    // The cast gives null for a part that is null or hands out no orders, so neither counts as a
    // match.
    auto pays = [&producers](Engine::Object* part) {
        auto* user = dynamic_cast<ITaskUser*>(part);
        return user && std::find(producers.begin(), producers.end(), user->GetTaskGenerator()) != producers.end();
    };
    for (EntityBase* entity : registry->GetEntities()) {
        if (!entity) continue;
        // Entity data and components are tested in one condition, so an entity with several
        // matching parts is still listed once.
        const bool gives = std::any_of(entity->GetData().begin(), entity->GetData().end(),
                                       [&pays](const auto& data) { return pays(data.get()); }) ||
                           std::any_of(entity->Components().begin(), entity->Components().end(),
                                       [&pays](const auto& component) { return pays(component.get()); });
        if (gives) givers.push_back(entity);
    }
    return givers;
}

void OrderItemSource::Install() { ExItems::OrderGivers = &OrderItemSource::OrderGivers; }

}  // namespace Dravik
