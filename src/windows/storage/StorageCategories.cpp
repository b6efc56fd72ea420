/*
 * Decides which items belong to a storage tab and caches their ids. An item passes when a single
 * filter both names its category and agrees with its tags. Init narrows the tag masks and drops
 * the cached ids, so it belongs before the first lookup; SharesWith then compares the cached set
 * with another set of ids.
 */
#include "windows/storage/StorageCategories.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/database/Database.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(StorageCategories)
void StorageCategories::Describe(Engine::Type<StorageCategories>& type) {
    type.Field("Name", &StorageCategories::Name);
    type.Field("Icon", &StorageCategories::Icon);
    type.Field("Filters", &StorageCategories::Filters);
}

DESCRIBE_NESTED(StorageCategories::Filter, StorageCategoriesFilter)
void StorageCategories::Filter::Describe(Engine::Type<Filter>& type) {
    type.Field("ItemFilter", &Filter::ItemFilter);
    type.Field("ItemTagInclude", &Filter::ItemTagInclude);
    type.Field("ItemTagExclude", &Filter::ItemTagExclude);
    type.Field("IncludeUntagged", &Filter::IncludeUntagged);
}

void StorageCategories::Init() {
    const ItemDatabase* table = ItemDatabase::Instance();
    if (!table) return;
    for (Filter& filter : Filters) {
        filter.ItemTagInclude = table->ValidateTagMask(filter.ItemTagInclude);
        filter.ItemTagExclude = table->ValidateTagMask(filter.ItemTagExclude);
    }
    // A set built with the old masks would be stale; the next lookup builds it anew.
    filteredItems.reset();
}

// With include 6 and exclude 4, tag mask 2 passes, while 6 fails because 6 & 4 is 4. An untagged
// item has mask 0, which matches no include mask, so IncludeUntagged is its one way in.
bool StorageCategories::IsContained(const ItemData& item) const {
    const int32_t category = item.Category();
    for (const Filter& filter : Filters) {
        const bool listed =
            std::any_of(filter.ItemFilter.begin(), filter.ItemFilter.end(),
                        [&](const std::string& name) { return Database::GetCategoryHash(name) == category; });
        if (!listed) continue;
        if (item.TagMask == 0 && filter.IncludeUntagged) return true;
        if ((item.TagMask & filter.ItemTagInclude) != 0 && (item.TagMask & filter.ItemTagExclude) == 0) return true;
    }
    return false;
}

const std::set<int32_t>& StorageCategories::FilteredItems() {
    if (!filteredItems) {
        // Created before the table is checked, so without a table an empty set is cached until
        // Init runs again.
        filteredItems.emplace();
        if (const ItemDatabase* table = ItemDatabase::Instance())
            for (ItemData* item : table->TypedEntries())
                if (item && IsContained(*item)) filteredItems->insert(item->ID());
    }
    return *filteredItems;
}

bool StorageCategories::SharesWith(const std::set<int32_t>& ids) {
    const std::set<int32_t>& own = FilteredItems();
    return std::any_of(ids.begin(), ids.end(), [&](int32_t id) { return own.contains(id); });
}

}  // namespace Dravik
