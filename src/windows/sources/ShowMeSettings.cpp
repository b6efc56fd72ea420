/*
 * Gathers item marks into tables shared by the whole class and answers lookups from an item to its
 * entity kinds and from a kind back to an item. Each created component adds its settings to a map
 * keyed by item id and to a list of ids in first-seen order. The lookups read just these statics,
 * so they find nothing before a component is created.
 */
#include "windows/sources/ShowMeSettings.h"

#include "base/Describe.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(ShowMeSettings)
DESCRIBE_NESTED(ShowMeSettings::EntityMark, ShowMeSettingsEntityMark)
DESCRIBE_NESTED(ShowMeSettings::ItemSetting, ShowMeSettingsItemSetting)

void ShowMeSettings::Describe(Engine::Type<ShowMeSettings>& type) { type.Field("settings", &ShowMeSettings::settings); }

void ShowMeSettings::EntityMark::Describe(Engine::Type<EntityMark>& type) {
    type.Field("target", &EntityMark::target);
    type.Field("Mark", &EntityMark::Mark);
}

void ShowMeSettings::ItemSetting::Describe(Engine::Type<ItemSetting>& type) {
    type.Field("Item", &ItemSetting::Item);
    type.Field("Mark", &ItemSetting::Mark);
}

EntityData* ShowMeSettings::EntityMark::Target() const {
    EntityDatabase* table = EntityDatabase::Instance();
    return table ? (*table)[target] : nullptr;
}

// Settings for items 7, 3 and 7 leave two marks under 7 and the order 7, 3.
void ShowMeSettings::OnCreate() {
    for (const ItemSetting& setting : settings) {
        auto [slot, added] = marks.try_emplace(setting.Item);
        if (added) markOrder.push_back(setting.Item);
        slot->second.push_back(setting.Mark);
    }
}

const std::vector<ShowMeSettings::EntityMark>& ShowMeSettings::GetMarks(const ItemData* item) {
    static const std::vector<EntityMark> none;
    return item ? GetMarks(item->ID()) : none;
}

const std::vector<ShowMeSettings::EntityMark>& ShowMeSettings::GetMarks(int32_t itemId) {
    static const std::vector<EntityMark> none;
    const auto found = marks.find(itemId);
    return found == marks.end() ? none : found->second;
}

std::vector<EntityData*> ShowMeSettings::GetMarks(const ItemData* item, ProducerType type) {
    return item ? GetMarks(item->ID(), type) : std::vector<EntityData*>();
}

// A mark of 5 (Entity and SpawnZone) answers type 4, since 5 & 4 is 4. Marks without a target
// still add a null entry.
std::vector<EntityData*> ShowMeSettings::GetMarks(int32_t itemId, ProducerType type) {
    std::vector<EntityData*> kinds;
    for (const EntityMark& mark : GetMarks(itemId))
        if (SharesFlag(mark.Mark, type)) kinds.push_back(mark.Target());
    return kinds;
}

int32_t ShowMeSettings::GetItemByEntity(const EntityData* entity) {
    if (!entity) return -1;
    // Walking the list keeps the answer stable, as an unordered map has no fixed order.
    for (const int32_t item : markOrder)
        for (const EntityMark& mark : marks[item])
            if (mark.target == entity->ID()) return item;
    return -1;
}

void ShowMeSettings::ResetStatics() {
    marks.clear();
    markOrder.clear();
}

}  // namespace Dravik
