#pragma once
// The item table.
#include <map>
#include <string>
#include <vector>

#include "core_ext/database/TypedDatabase.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/PricePreset.h"

namespace Dravik {

/// Every item of the game, with its four special items (coins, gems, experience and the second currency) named
/// by entry name, and up to 31 tags that items carry as bits. A special item naming no entry is a content error
/// naming the field.
class ItemDatabase : public TypedDatabase<ItemDatabase, ItemData, ItemCategorySettings> {
    DESCRIBED(ItemDatabase, Database)

public:
    using CategorySettings = ItemCategorySettings;
    using PricePreset = Dravik::PricePreset;

    /// The key of a tag query.
    struct TagPair {
        TagPair() = default;
        explicit TagPair(int32_t inclusive, int32_t exclusive = 0) : InclusiveTag(inclusive), ExclusiveTag(exclusive) {}
        auto operator<=>(const TagPair&) const = default;
        int32_t InclusiveTag = 0;
        int32_t ExclusiveTag = 0;
    };

    ItemData* basicCurrency = nullptr;
    ItemData* bankCurrency = nullptr;
    ItemData* exp = nullptr;
    ItemData* secondaryCurrency = nullptr;

    int32_t basicCurrencyId() const { return basicCurrency ? basicCurrency->ID() : -1; }
    int32_t bankCurrencyId() const { return bankCurrency ? bankCurrency->ID() : -1; }
    int32_t expId() const { return exp ? exp->ID() : -1; }
    void basicCurrencyId(int32_t id) { basicCurrency = (*this)[id]; }
    void bankCurrencyId(int32_t id) { bankCurrency = (*this)[id]; }
    void expId(int32_t id) { exp = (*this)[id]; }

    /// Gems per coin and coins per gem; both need a gem item with a price.
    double SoftToHard() const;
    double HardToSoft() const;

    /// The items with every bit of `tagMask` and none of `exclusiveTagMask`, in table order. The list is cached
    /// and shared: callers must not change it. A mask of 0 gives the shared empty list.
    const std::vector<ItemData*>& GetByTag(int32_t tagMask, int32_t exclusiveTagMask = 0);
    /// The items carrying the named tag; an unknown tag gives the empty list.
    const std::vector<ItemData*>& GetByTag(const std::string* tag);
    const std::vector<ItemData*>& GetByTag(std::string_view tag);
    /// The index of a tag, searched from the end; -1 when absent.
    int32_t TagIndex(std::string_view tag) const;
    int32_t ValidateTagMask(int32_t mask) const { return mask & eraser; }
    void CalculateEraser();

    std::vector<std::string> Tags{""};
    int32_t eraser = 1;
    std::vector<int32_t> RarityTags;
    const std::vector<ItemData*> nullResult{};
    std::map<TagPair, std::vector<ItemData*>> tag2Items;
    std::vector<PricePreset> Presets;

protected:
    void OnAssetEnabled() override;

private:
    std::string basicCurrencyName, bankCurrencyName, expName, secondaryCurrencyName;
};

}  // namespace Dravik
