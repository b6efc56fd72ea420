/*
 * Converts between a tag name and its position in the item table's rarity list, fetching the table
 * on each call because a rarity stores nothing but the index.
 */
#include "items/definitions/Rarity.h"

#include <algorithm>

#include "items/definitions/ItemDatabase.h"

namespace Dravik {

Rarity::Rarity(std::string_view tag) {
    const ItemDatabase* table = ItemDatabase::Instance();
    if (!table) return;
    const int32_t index = table->TagIndex(tag);
    if (index < 0) return;
    const auto& rarities = table->RarityTags;
    const auto at = std::find(rarities.begin(), rarities.end(), index);
    if (at != rarities.end()) value = static_cast<int32_t>(at - rarities.begin());
}

std::string Rarity::ToString() const {
    const ItemDatabase* table = ItemDatabase::Instance();
    if (!table) return "ItemDatabase not found";
    const auto& rarities = table->RarityTags;
    if (rarities.empty()) return {};
    // The clamp needs a non-empty list, hence the return above. With 3 rarities the range is 0 to
    // 2, so 7 names the last one and -1 the first.
    const int32_t tag = rarities[static_cast<size_t>(std::clamp(value, 0, static_cast<int32_t>(rarities.size()) - 1))];
    return tag >= 0 && static_cast<size_t>(tag) < table->Tags.size() ? table->Tags[static_cast<size_t>(tag)]
                                                                     : std::string();
}

}  // namespace Dravik
