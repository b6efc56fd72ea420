/*
 * Tells which event names a destination takes, from an ordinary and a payment list that are both
 * described fields.
 */
#include "statistics/StatisticsHandle.h"

#include <algorithm>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(StatisticsHandle)

void StatisticsHandle::Describe(Engine::Type<StatisticsHandle>& type) {
    type.Field("supportedTags", &StatisticsHandle::supportedTags);
    type.Field("supportedPurchaseTags", &StatisticsHandle::supportedPurchaseTags);
}

std::vector<std::string> StatisticsHandle::GetAllSupportedTags() const {
    std::vector<std::string> all = supportedTags;
    all.insert(all.end(), supportedPurchaseTags.begin(), supportedPurchaseTags.end());
    return all;
}

bool StatisticsHandle::IsTagSupported(std::string_view name) const {
    const auto has = [name](const std::vector<std::string>& list) {
        return std::find(list.rbegin(), list.rend(), name) != list.rend();
    };
    // Either list is enough, and an empty list just finds nothing. The match is exact, so "Buy"
    // does not find "buy".
    return has(supportedTags) || has(supportedPurchaseTags);
}

}  // namespace Dravik
