#pragma once
// Settings picked for an item by its tags and category.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Type.h"
#include "core/numbers/Pairs.h"

namespace Dravik {

class ItemData;

/// The base of the tag-keyed values: a list of filtered values in priority order; the first whose filter accepts
/// an item gives that item's value.
class ValueByTag {
public:
    /// Which items match: of a listed category (any when none is listed), with an included tag and no excluded
    /// one, or untagged when that is allowed.
    struct Filter {
        DESCRIBED_STRUCT(Filter)

        bool CheckFilter(const ItemData* item) const;
        /// Narrows both masks to the tags the item table defines.
        void ValidateTagMask();

        /// Category names as the item table lists them.
        std::vector<std::string> CategoryFilter;
        int32_t TagInclude = 2147483647;
        int32_t TagExclude = 0;
        bool IncludeUntagged = false;
    };

    struct FilteredValueBase {
        Filter filter;
    };

    template <typename T>
    static void RefreshFilters(std::vector<T>& values) {
        for (T& value : values) value.filter.ValidateTagMask();
    }
    template <typename T>
    static const T* GetByItem(const std::vector<T>& values, const ItemData* item) {
        if (!item) return nullptr;
        for (const T& value : values) {
            if (value.filter.CheckFilter(item)) return &value;
        }
        return nullptr;
    }
};

/// A whole number per group of items.
class CountByTag : public ValueByTag {
public:
    struct FilteredValue : FilteredValueBase {
        DESCRIBED_STRUCT(FilteredValue)
        int32_t Value = 0;
    };
    void RefreshFilters() { ValueByTag::RefreshFilters(Values); }
    int32_t GetByItem(const ItemData* item, int32_t fallback) const;

    std::vector<FilteredValue> Values;
};

/// A range per group of items.
class RangeByTag : public ValueByTag {
public:
    struct FilteredValue : FilteredValueBase {
        DESCRIBED_STRUCT(FilteredValue)
        IntPair Value;
    };
    void RefreshFilters() { ValueByTag::RefreshFilters(Values); }
    IntPair GetByItem(const ItemData* item, IntPair fallback) const;

    std::vector<FilteredValue> Values;
};

/// Helpers over a list of filters.
class ExValueByTag {
public:
    static void ValidateTagMask(std::vector<ValueByTag::Filter>& filters);
    /// With `any`, true when some filter accepts; without, true when every filter does. Filters are asked from
    /// the last to the first; an empty list gives `!any`.
    static bool CheckFilter(const std::vector<ValueByTag::Filter>& filters, const ItemData* item, bool any);
};

}  // namespace Dravik
