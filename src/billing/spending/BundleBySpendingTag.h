#pragma once
// Choosing a bundle by how the player spends.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "billing/spending/PlayerValue.h"
#include "core/numbers/Pairs.h"

namespace Dravik {

/// A list of bundle tags, each behind a spending filter; the first tag whose filter accepts the profile wins.
struct BundleBySpendingTag {
    DESCRIBED_STRUCT(BundleBySpendingTag)

    /// Ranges that a spending profile must fall in, both ends included.
    struct Filter {
        DESCRIBED_STRUCT(Filter)
        /// All four tests hold: the spending value is one of the mask's, the largest single purchase, the total
        /// and the player's level are within their ranges.
        bool CheckFilter(const PlayerValue& profile) const;

        std::vector<PlayerValue::SpendingType> SpendingMask;
        FloatPair maxSinglePurchase{0, std::numeric_limits<float>::max()};
        FloatPair totalPurchase{0, std::numeric_limits<float>::max()};
        IntPair playerLevel{0, std::numeric_limits<int32_t>::max()};
    };

    /// One tag behind its filter.
    struct FilteredValue {
        DESCRIBED_STRUCT(FilteredValue)
        BundleBySpendingTag::Filter Filter;
        /// A bundle tag or shop tag.
        std::string Tag;
    };

    /// None when no filter accepts the profile.
    std::optional<std::string> GetByItem(const PlayerValue& profile) const;

    std::vector<FilteredValue> Values;
};

}  // namespace Dravik
