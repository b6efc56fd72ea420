/*
 * Picks a bundle tag for a spending profile from an ordered list of filters. GetByItem returns the
 * tag of the first entry whose filter accepts the profile, so a narrow filter must stand before a
 * wider one that covers it. A filter accepts only when the spending, largest payment, total and
 * level tests all pass.
 */
#include "billing/spending/BundleBySpendingTag.h"

#include <algorithm>

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BundleBySpendingTag)
DESCRIBE_NESTED(BundleBySpendingTag::Filter, BundleBySpendingTagFilter)
DESCRIBE_NESTED(BundleBySpendingTag::FilteredValue, BundleBySpendingTagFilteredValue)

void BundleBySpendingTag::Describe(Engine::Type<BundleBySpendingTag>& type) {
    type.Field("Values", &BundleBySpendingTag::Values);
}

void BundleBySpendingTag::Filter::Describe(Engine::Type<Filter>& type) {
    type.Field("SpendingMask", &Filter::SpendingMask);
    type.Field("maxSinglePurchase", &Filter::maxSinglePurchase);
    type.Field("totalPurchase", &Filter::totalPurchase);
    type.Field("playerLevel", &Filter::playerLevel);
}

void BundleBySpendingTag::FilteredValue::Describe(Engine::Type<FilteredValue>& type) {
    type.Field("Filter", &FilteredValue::Filter);
    type.Field("Tag", &FilteredValue::Tag);
}

bool BundleBySpendingTag::Filter::CheckFilter(const PlayerValue& profile) const {
    // SpendingMask is a list of accepted values, not a set of bits; an empty list rejects every
    // profile.
    if (std::find(SpendingMask.begin(), SpendingMask.end(), profile.Spending()) == SpendingMask.end()) return false;
    if (!maxSinglePurchase.InRange(profile.MaxPayment())) return false;
    if (!totalPurchase.InRange(profile.CrudeLTV())) return false;
    const Dravik::Player* player = profile.Player.Get();
    // A profile without a player counts as level 0.
    return playerLevel.InRange(player ? player->level() : 0);
}

std::optional<std::string> BundleBySpendingTag::GetByItem(const PlayerValue& profile) const {
    for (const FilteredValue& value : Values) {
        if (value.Filter.CheckFilter(profile)) return value.Tag;
    }
    // No match is kept distinct from a matching entry whose tag is empty.
    return std::nullopt;
}

}  // namespace Dravik
