/*
 * Answers production questions by scanning the recipes of the entity table, and tracks how many of
 * the current player's buildings can make an item. The definition queries scan anew on each call,
 * while IsProduceable reads the itemProducers cache. Count fills a cell of that cache when it is
 * first needed, and Adjust moves it as entities are created or destroyed. The first valid
 * IsProduceable call both sizes the cache and subscribes to those entity events.
 */
#include "entities/production/ComponentJobQueue.h"

#include <algorithm>

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/components/UpdateEvent.h"
#include "items/definitions/ItemDatabase.h"
#include "items/definitions/ItemDescription.h"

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
    // Without an owner there is no default to fall back on, so the empty custom handle is
    // returned. The result refers to a member of the settings or of the controller and lives no
    // longer than that object.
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
        // A recipe with negative time does not make its definition a producer, though GetUsers
        // still lists it.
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
        // The search keeps the first occurrence only: recipes for items 5, 8 and 5 give 5, 8.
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

void ComponentJobQueue::OnInit() {
    // Item descriptions name the building that makes an item.
    ItemDescription::GetParentEntry = [](int32_t itemId) -> DatabaseEntry* {
        ComponentJobQueue* queue = Instance();
        return queue ? queue->GetProducer(itemId) : nullptr;
    };
}

ComponentJobQueue::ProduceableResult ComponentJobQueue::IsProduceable(const ItemData* item) {
    if (!item || item->ID() < 0) return ProduceableResult::Unknown;
    // An empty vector marks the first call. The assign below always creates at least one cell, so
    // the handlers are not added again on later calls.
    if (itemProducers.empty()) {
        EntityBase::OnEntityCreate.Add(this, &ComponentJobQueue::OnCreated);
        EntityBase::OnEntityDestroy.Add(this, &ComponentJobQueue::OnDestroyed);
        const ItemDatabase* items = ItemDatabase::Instance();
        // Sized so both the highest table id and this item fit: with a MaxID of 40 and item 55
        // there are 56 cells, 0 to 55.
        itemProducers.assign(static_cast<size_t>(std::max(items ? items->MaxID() : 0, item->ID())) + 1, -2);
    }
    const auto index = static_cast<size_t>(item->ID());
    if (index >= itemProducers.size()) itemProducers.resize(index + 1, -2);
    if (itemProducers[index] == -2) Count(item->ID());
    const int32_t count = itemProducers[index];
    // No producing definition gives Unknown, while 0 means that producers exist but the player
    // owns none.
    if (count == -1) return ProduceableResult::Unknown;
    return count <= 0 ? ProduceableResult::Unavailable : ProduceableResult::Available;
}

void ComponentJobQueue::Count(int32_t itemId) {
    const std::vector<EntityData*> producers = GetProducers(itemId);
    int32_t& cell = itemProducers[static_cast<size_t>(itemId)];
    if (producers.empty()) {
        cell = -1;
        return;
    }
    // Without a current registry the cell stays at 0, which reads as Unavailable.
    cell = 0;
    const PlayerEntities* own = PlayerEntities::Current();
    if (!own) return;
    // Adds up matches over all producers: with producers A and B and own entities A, A and B, the
    // cell ends at 3.
    for (auto it = producers.rbegin(); it != producers.rend(); ++it)
        for (const EntityBase* entity : own->GetEntities())
            if (entity->EntityDataActual() == *it) ++cell;
}

void ComponentJobQueue::Adjust(const EntityBase* entity, int32_t change) {
    if (!entity->EntityDataActual()) return;
    // GetProduced names each item once, so a building with two recipes for one item still changes
    // its count by one.
    const std::vector<ItemData*> produced = GetProduced(entity->EntityDataActual()->ID());
    for (auto it = produced.rbegin(); it != produced.rend(); ++it) {
        const auto index = static_cast<size_t>((*it)->ID());
        // Nobody has asked about an item beyond the vector yet; IsProduceable will grow the vector
        // and count it when someone does.
        if (index >= itemProducers.size()) continue;
        // An uncounted cell gets a full count from the registry as it stands, and change is not
        // applied on top.
        if (itemProducers[index] == -2)
            Count((*it)->ID());
        else
            itemProducers[index] += change;
    }
}

void ComponentJobQueue::OnCreated(EntityBase* entity) {
    // Entities under another controller are ignored, since the cells count the current player's
    // buildings alone.
    if (entity && entity->Controller() == PlayerEntities::Current()) Adjust(entity, 1);
}

void ComponentJobQueue::OnDestroyed(EntityBase* entity, bool /*isClearing*/) {
    if (entity && entity->Controller() == PlayerEntities::Current()) Adjust(entity, -1);
}

}  // namespace Dravik
