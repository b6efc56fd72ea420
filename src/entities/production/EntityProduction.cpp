/*
 * Holds the product data shared by jobs and drops, its JSON form and the timing of a job. Both
 * kinds read and write the product through the same pair of methods, and a job adds its absolute
 * ending time and length.
 */
#include "entities/production/EntityProduction.h"

#include <algorithm>

#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "entities/production/ItemCraftData.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

EntityProduction::EntityProduction(const ItemCraftData& recipe) : Count(recipe.Item.Count()) { ID(recipe.Item.id()); }

// The id is kept even when the table is absent, in which case the definition is null.
void EntityProduction::ID(int32_t value) {
    id = value;
    const ItemDatabase* table = ItemDatabase::Instance();
    asItem = table ? (*table)[value] : nullptr;
}

void EntityProduction::ReadProduct(const Engine::JsonObject& json) {
    ID(JSONHelper::Get<int32_t>(json, "i", -1));
    const auto count = JSONHelper::Get<int64_t>(json, "c", -1);
    Count = count < 0 ? 1 : static_cast<double>(count);
}

void EntityProduction::WriteProduct(Engine::JsonObject& json) const {
    json.Set("i", id);
    if (Count > 0) json.Set("c", Count);
}

EntityJob::EntityJob(int32_t itemId, double count, int64_t ending, int32_t length)
    : endingTime(ending), Length(length) {
    ID(itemId);
    Count = count;
}

EntityJob::EntityJob(const Engine::JsonObject& json) {
    ReadProduct(json);
    // A record without an ending time gets the present time, so that job counts as done at once.
    endingTime = JSONHelper::GetSeconds(&json, "t", Clocks::time());
    Length = JSONHelper::Get<int32_t>(json, "l", -1);
}

int32_t EntityJob::Timer() const {
    // An ending time of 130 gives 30 at time 100 and 0 at 140. The upper limit keeps the narrowing
    // cast in range.
    return static_cast<int32_t>(std::clamp<int64_t>(endingTime - Clocks::time(), 0, INT32_MAX));
}

bool EntityJob::IsDone() const { return Clocks::time() >= endingTime; }

Engine::JsonObject EntityJob::Serialize() const {
    Engine::JsonObject json;
    WriteProduct(json);
    json.Set("t", endingTime);
    json.Set("l", Length);
    return json;
}

Engine::JsonObject EntityDrop::Serialize() const {
    Engine::JsonObject json;
    WriteProduct(json);
    return json;
}

}  // namespace Dravik
