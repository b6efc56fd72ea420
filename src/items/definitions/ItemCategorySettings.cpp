/*
 * Holds the settings shared by a category's items and keeps its list of default descriptions
 * filled. The list is built in the order of the description types, so a position in it doubles as
 * a type number.
 */
#include "items/definitions/ItemCategorySettings.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ItemCategorySettings)

void ItemCategorySettings::Describe(Engine::Type<ItemCategorySettings>& type) {
    type.Field("IsSeed", &ItemCategorySettings::IsSeed);
    type.Field("IsUnique", &ItemCategorySettings::IsUnique);
    type.Field("IsCurrency", &ItemCategorySettings::IsCurrency);
    type.Field("DropEffect", &ItemCategorySettings::DropEffect);
    type.Field("AutoPrice", &ItemCategorySettings::AutoPrice);
    type.Field("AutoExp", &ItemCategorySettings::AutoExp);
    type.Field("DefaultDescriptions", &ItemCategorySettings::DefaultDescriptions);
}

void ItemCategorySettings::SetDefaultDescriptions() {
    // Clearing first lets the method run again without doubling the entries.
    DefaultDescriptions.clear();
    for (int i = 0; i < ItemDescription::TypeCount; ++i) {
        const auto type = static_cast<ItemDescription::Type>(i);
        DefaultDescriptions.emplace_back(type, ItemDescription::Defaults(type));
    }
}

void ItemCategorySettings::CompleteDescriptions() {
    if (DefaultDescriptions.empty()) {
        SetDefaultDescriptions();
        return;
    }
    const size_t given = DefaultDescriptions.size();
    // A list longer than TypeCount is cut here, and a shorter one grows. The new slots take their
    // type from their position, so the given entries must start at type 0 and follow type order:
    // with one entry given, slot 1 becomes info_use.
    DefaultDescriptions.resize(ItemDescription::TypeCount);
    for (size_t i = given; i < DefaultDescriptions.size(); ++i) {
        const auto type = static_cast<ItemDescription::Type>(i);
        DefaultDescriptions[i] = ItemDescription(type, ItemDescription::Defaults(type));
    }
}

}  // namespace Dravik
