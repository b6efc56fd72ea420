#pragma once
// The bonus registry's content: every bundle and bonus of the game.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusBundle.h"
#include "core/config/DataAssetInstance.h"

namespace Dravik {

/// Objects by text key, enumerated in insertion order; storing a key again replaces the value in its place.
template <typename T>
class OrderedIndex {
public:
    void Clear() {
        entries.clear();
        positions.clear();
    }
    void Set(const std::string& key, T* value) {
        auto [at, added] = positions.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, value);
        else
            entries[at->second].second = value;
    }
    T* Find(const std::string& key) const {
        const auto at = positions.find(key);
        return at == positions.end() ? nullptr : entries[at->second].second;
    }
    bool Contains(const std::string& key) const { return positions.count(key) != 0; }
    size_t Count() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<std::string, T*>> entries;
    std::unordered_map<std::string, size_t> positions;
};

/// The configuration asset (settings/BonusManager.json) that owns the bundles and bonuses; the indexes are built
/// at start by the controller. Empty entries are skipped.
class BonusManager : public DataAssetInstance<BonusManager> {
    DESCRIBED(BonusManager, DataAssetInstance<BonusManager>)

public:
    /// Ties a bundle to a VIP booster of old profiles, whose time left the bundle takes over.
    struct BundleLink {
        DESCRIBED_STRUCT(BundleLink)
        std::string bundle;
        /// The booster's type number.
        int32_t vip = 0;
    };

    std::vector<std::shared_ptr<BonusBundle>> bundleList;
    std::vector<std::shared_ptr<Bonus>> bonusList;
    std::vector<BundleLink> legacyConnectionLinks;

    OrderedIndex<BonusBundle> indexBundle;
    OrderedIndex<BonusBundle> indexSeasonBundle;
    /// Every bundle that is not seasonal, under its tag and under its shop tag.
    OrderedIndex<BonusBundle> indexShopBundle;
    OrderedIndex<Bonus> indexBonus;
};

}  // namespace Dravik
