#include "tasks/orders/OrderItemSource.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/PlayerEntities.h"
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
    for (EntityBase* entity : registry->GetEntities()) {
        if (!entity) continue;
        for (const auto& data : entity->GetData()) {
            auto* user = dynamic_cast<ITaskUser*>(data.get());
            if (!user || std::find(producers.begin(), producers.end(), user->GetTaskGenerator()) == producers.end())
                continue;
            givers.push_back(entity);
            break;
        }
    }
    return givers;
}

void OrderItemSource::Install() { ExItems::OrderGivers = &OrderItemSource::OrderGivers; }

}  // namespace Dravik
