#include "entities/production/ComponentJobQueue.h"

#include <algorithm>

#include "base/Describe.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/components/UpdateEvent.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(ComponentJobQueue)
DESCRIBE(ComponentJobQueueSettings)

void ComponentJobQueue::Describe(Engine::Type<ComponentJobQueue>& type) {
    type.Field("DefaultCollector", &ComponentJobQueue::DefaultCollector);
    ComponentUpdate::Declare(type.Info(), UpdateEvent::PerSecond);
}

void ComponentJobQueueSettings::Describe(Engine::Type<ComponentJobQueueSettings>& type) {
    type.Field("SlotPrice", &ComponentJobQueueSettings::SlotPrice);
    type.Field("CustomCollector", &ComponentJobQueueSettings::CustomCollector);
}

const Engine::SpriteHandle& ComponentJobQueueSettings::CollectorImage() const {
    if (!CustomCollector.Empty() || !Owner()) return CustomCollector;
    return Owner()->DefaultCollector;
}

ComponentJobQueue* ComponentJobQueue::Instance() {
    EntityDatabase* table = EntityDatabase::Instance();
    return table ? table->Components().GetComponent<ComponentJobQueue>() : nullptr;
}

namespace {
const ComponentJobQueueData* QueueOf(const EntityData& definition) {
    return definition.GetData<ComponentJobQueueData>();
}
}  // namespace

std::vector<EntityData*> ComponentJobQueue::GetProducers(int32_t itemId) const {
    std::vector<EntityData*> out;
    const EntityDatabase* table = EntityDatabase::Instance();
    if (itemId < 0 || !table) return out;
    for (EntityData* definition : table->TypedEntries()) {
        const ComponentJobQueueData* queue = QueueOf(*definition);
        const ItemCraftData* recipe = queue ? queue->GetRecipe(itemId) : nullptr;
        if (recipe && recipe->Time >= 0) out.push_back(definition);
    }
    return out;
}

EntityData* ComponentJobQueue::GetProducer(int32_t itemId) const {
    std::vector<EntityData*> producers = GetProducers(itemId);
    return producers.empty() ? nullptr : producers.front();
}

std::vector<ItemData*> ComponentJobQueue::GetProduced(int32_t definitionId) const {
    std::vector<ItemData*> out;
    const EntityDatabase* table = EntityDatabase::Instance();
    const EntityData* definition = table ? (*table)[definitionId] : nullptr;
    const ComponentJobQueueData* queue = definition ? QueueOf(*definition) : nullptr;
    if (!queue) return out;
    for (const ItemCraftData& recipe : queue->RecipeList) {
        ItemData* product = recipe.Item.Data();
        if (recipe.Time < 0 || !product || std::find(out.begin(), out.end(), product) != out.end()) continue;
        out.push_back(product);
    }
    return out;
}

std::vector<EntityData*> ComponentJobQueue::GetUsers(int32_t itemId) const {
    std::vector<EntityData*> out;
    const EntityDatabase* table = EntityDatabase::Instance();
    if (!table) return out;
    for (EntityData* definition : table->TypedEntries())
        if (const ComponentJobQueueData* queue = QueueOf(*definition); queue && queue->GotRecipe(itemId))
            out.push_back(definition);
    return out;
}

}  // namespace Dravik
