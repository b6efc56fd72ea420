/*
 * Answers questions about one item from its own fields together with its category settings and the
 * table that owns it. Tags are bits in TagMask whose meaning comes from the table's tag order, so
 * reordering that list changes what existing masks say. Rarity is worked out from the same bits
 * and then cached. Gem prices rest on the table's bank currency. The static weight functions let a
 * storage track its load by differences instead of recounting.
 */
#include "items/definitions/ItemData.h"

#include <cmath>
#include <stdexcept>

#include "base/Describe.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(ItemData)

namespace {
// The comma expression runs both registrations while statics are initialized; the bool exists only
// to trigger them. The names and numbers must match the enumerators in the header.
[[maybe_unused]] const bool kItemEnums =
    (Engine::RegisterEnum(
         typeid(ItemData::WeightMode),
         Engine::EnumDescription{{{"Normal", 0}, {"SingleSlot", 1}, {"Weightless", 2}, {"Unstorable", 3}}}),
     Engine::RegisterEnum(
         typeid(ItemData::LevelCalculationMode),
         Engine::EnumDescription{{{"Automatic", 0}, {"Manual", 1}, {"Minimal", 2}, {"Unreachable", 3}}}),
     true);
}  // namespace

void ItemData::Describe(Engine::Type<ItemData>& type) {
    type.Field("iconDrop", &ItemData::iconDrop);
    type.Field("sceneTemplate", &ItemData::sceneTemplate);
    type.Field("manualPricing", &ItemData::manualPricing);
    type.Field("BasicPrice", &ItemData::BasicPrice);
    type.Field("BasicTime", &ItemData::BasicTime);
    type.Field("ExpOnUse", &ItemData::ExpOnUse);
    type.Field("preset", &ItemData::preset);
    type.Field("ItemDescriptions", &ItemData::ItemDescriptions);
    type.Field("Level", &ItemData::Level);
    type.Field("Mode", &ItemData::Mode);
    type.Field("TagMask", &ItemData::TagMask);
    type.Field("Weight", &ItemData::Weight);
}

// Starts with one entry per type, in type order, so a lookup by type finds something even when
// content gives no descriptions.
ItemData::ItemData() {
    for (int i = 0; i < ItemDescription::TypeCount; ++i) {
        ItemDescriptions.emplace_back(static_cast<ItemDescription::Type>(i), "");
    }
}

void ItemData::IconDrop(Engine::SpriteHandle sprite) {
    // An icon equal to the main one is stored as empty, so the getter falls back to Icon() and
    // keeps following it if it changes.
    if (sprite == Icon()) sprite = {};
    iconDrop = std::move(sprite);
}

bool ItemData::IsCurrency() const {
    const ItemCategorySettings* category = Settings();
    return category && category->IsCurrency;
}

bool ItemData::IsUnique() const {
    const ItemCategorySettings* category = Settings();
    return category && category->IsUnique;
}

bool ItemData::GotTag(std::string_view tag) const {
    const ItemDatabase* table = Owner();
    const int32_t index = table ? table->TagIndex(tag) : -1;
    // A missing table or unknown tag gives -1 and so false. The upper bound keeps the shift inside
    // the 32-bit mask; index 3 tests bit value 8.
    return index >= 0 && index < 32 && (TagMask & (1 << index)) != 0;
}

std::vector<std::string> ItemData::TagList() const {
    std::vector<std::string> names;
    const ItemDatabase* table = Owner();
    if (!table) return names;
    for (size_t i = 0; i < table->Tags.size() && i < 32; ++i) {
        if (TagMask & (1 << i)) names.push_back(table->Tags[i]);
    }
    return names;
}

// The result is the position in RarityTags of the first listed tag the item carries. With
// RarityTags {4, 7}, an item with only bit 7 gets 1, and one with both bits gets 0. No match also
// gives 0. The value is cached, so a later change to TagMask or RarityTags shows only after rarity
// is reset.
int32_t ItemData::Rarity() {
    if (!rarity) {
        rarity = 0;
        if (const ItemDatabase* table = Owner()) {
            for (size_t i = 0; i < table->RarityTags.size(); ++i) {
                const int32_t tag = table->RarityTags[i];
                if (tag >= 0 && tag < 32 && (TagMask & (1 << tag))) {
                    rarity = static_cast<int32_t>(i);
                    break;
                }
            }
        }
    }
    return *rarity;
}

double ItemData::HardPrice() const {
    const ItemDatabase* table = Owner();
    if (!table || !table->bankCurrency || table->bankCurrency->BasicPrice == 0) {
        throw std::runtime_error("the item table has no gem item with a price");
    }
    // With a gem item priced at 100, an item priced at 250 costs 3 gems.
    return std::ceil(BasicPrice / table->bankCurrency->BasicPrice);
}

int32_t ItemData::BaseCurrencyId() const {
    const ItemDatabase* table = Owner();
    return table ? table->bankCurrencyId() : -1;
}

bool ItemData::CanBeProduced(int32_t playerLevel) {
    // The level is checked first, so the events are not raised for a player below it. Without
    // handlers the starting values let production through. Handlers share one bool by reference,
    // so a later one can overwrite an earlier answer.
    if (playerLevel < Level) return false;
    bool allowed = true;
    bool locked = false;
    if (!OnCanBeProduced.Empty()) OnCanBeProduced.Raise(this, allowed);
    if (!OnProductionLocked.Empty()) OnProductionLocked.Raise(this, locked);
    return allowed && !locked;
}

double ItemData::WeightGet(const ItemData* item, double count) {
    if (!item) return 0;
    switch (item->Weight) {
        case WeightMode::Normal: return count;
        case WeightMode::SingleSlot: return count > 0 ? 1 : 0;
        default: return 0;
    }
}

// The result is the step between two WeightGet values, so it must change along with that function.
// For SingleSlot, adding 5 to an empty stack gives 1, and adding 5 to a stack of 3 gives 0.
double ItemData::WeightAdd(const ItemData* item, double currentCount, double addAmount) {
    if (!item) return 0;
    switch (item->Weight) {
        case WeightMode::Normal: return addAmount;
        case WeightMode::SingleSlot: return currentCount <= 0 && addAmount > 0 ? 1 : 0;
        default: return 0;
    }
}

double ItemData::WeightRemove(const ItemData* item, double currentCount, double removeAmount) {
    if (!item) return 0;
    switch (item->Weight) {
        case WeightMode::Normal: return -removeAmount;
        // The slot is freed only when the stack runs out: taking 3 from 3 gives -1, taking 2 from
        // 3 gives 0.
        case WeightMode::SingleSlot: return currentCount > 0 && currentCount - removeAmount <= 0 ? -1 : 0;
        default: return 0;
    }
}

}  // namespace Dravik
