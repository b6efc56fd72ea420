/*
 * Tests items against filters of category names and tag bits, and picks the value that belongs to
 * the filter an item passes. Both GetByItem methods hand their list to the header's template and
 * only add the fallback for an item that no filter accepts. The list helpers at the end join
 * several filters into one answer. Masks are passed through the item table when one exists and
 * stay as they are otherwise.
 */
#include "items/values/ValueByTag.h"

#include <algorithm>

#include "base/Describe.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE_NESTED(ValueByTag::Filter, ValueByTagFilter)
DESCRIBE_NESTED(CountByTag::FilteredValue, CountByTagValue)
DESCRIBE_NESTED(RangeByTag::FilteredValue, RangeByTagValue)

void ValueByTag::Filter::Describe(Engine::Type<Filter>& type) {
    type.Field("CategoryFilter", &Filter::CategoryFilter);
    type.Field("TagInclude", &Filter::TagInclude);
    type.Field("TagExclude", &Filter::TagExclude);
    type.Field("IncludeUntagged", &Filter::IncludeUntagged);
}

void CountByTag::FilteredValue::Describe(Engine::Type<FilteredValue>& type) {
    // The member is inherited, so its pointer has the base's type; the cast makes it a pointer to
    // a member of FilteredValue.
    type.Field("Filter", static_cast<Filter FilteredValue::*>(&FilteredValue::filter));
    type.Field("Value", &FilteredValue::Value);
}

void RangeByTag::FilteredValue::Describe(Engine::Type<FilteredValue>& type) {
    type.Field("Filter", static_cast<Filter FilteredValue::*>(&FilteredValue::filter));
    type.Field("Value", &FilteredValue::Value);
}

bool ValueByTag::Filter::CheckFilter(const ItemData* item) const {
    if (!item) return false;
    if (!CategoryFilter.empty()) {
        const int32_t category = item->Category();
        const bool listed =
            std::any_of(CategoryFilter.begin(), CategoryFilter.end(),
                        [category](const std::string& name) { return Database::GetCategoryHash(name) == category; });
        if (!listed) return false;
    }
    // An untagged item can pass only here, because 0 shares no bit with TagInclude. For a tagged
    // one exclusion wins: mask 6 with include 2 and exclude 4 has the wanted bit, but 6 & 4 is 4,
    // so it is refused.
    if (item->TagMask == 0 && IncludeUntagged) return true;
    return (item->TagMask & TagInclude) > 0 && (item->TagMask & TagExclude) == 0;
}

void ValueByTag::Filter::ValidateTagMask() {
    if (const ItemDatabase* table = ItemDatabase::Instance()) {
        TagInclude = table->ValidateTagMask(TagInclude);
        TagExclude = table->ValidateTagMask(TagExclude);
    }
}

int32_t CountByTag::GetByItem(const ItemData* item, int32_t fallback) const {
    const FilteredValue* found = ValueByTag::GetByItem(Values, item);
    return found ? found->Value : fallback;
}

IntPair RangeByTag::GetByItem(const ItemData* item, IntPair fallback) const {
    const FilteredValue* found = ValueByTag::GetByItem(Values, item);
    return found ? found->Value : fallback;
}

void ExValueByTag::ValidateTagMask(std::vector<ValueByTag::Filter>& filters) {
    for (ValueByTag::Filter& filter : filters) filter.ValidateTagMask();
}

bool ExValueByTag::CheckFilter(const std::vector<ValueByTag::Filter>& filters, const ItemData* item, bool any) {
    // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0 and
    // an empty list skips the body.
    for (size_t i = filters.size(); i-- > 0;) {
        if (filters[i].CheckFilter(item) == any) return any;
    }
    return !any;
}

}  // namespace Dravik
