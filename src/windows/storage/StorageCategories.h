#pragma once
// The tabs of the storage window: which items each shows.
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Type.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

class ItemData;

/// One tab of the storage window: a name, an icon and the filters its items pass. Tag masks keep only the tags the
/// item table has; an item of a category no filter lists is never shown.
struct StorageCategories {
    DESCRIBED_STRUCT(StorageCategories)

    struct Filter {
        DESCRIBED_STRUCT(Filter)
        /// Category names as the item table lists them.
        std::vector<std::string> ItemFilter;
        int32_t ItemTagInclude = INT_MAX;
        int32_t ItemTagExclude = 0;
        bool IncludeUntagged = false;
    };

    /// Narrows every filter's masks to the tags of the item table.
    void Init();
    bool IsContained(const ItemData& item) const;
    /// The ids of every item of the table that some filter takes; built on first use.
    const std::set<int32_t>& FilteredItems();
    /// Some id of the set is one of the category's.
    bool SharesWith(const std::set<int32_t>& ids);

    std::string Name;
    Engine::SpriteHandle Icon;
    std::vector<Filter> Filters{Filter{}};

private:
    std::optional<std::set<int32_t>> filteredItems;
};

}  // namespace Dravik
