#pragma once
// The records of the trader: its stock entries, its sale slots, its price rows and its hire contracts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/Type.h"
#include "items/values/Item.h"
#include "items/values/ItemDynamic.h"
#include "items/values/ItemLight.h"

namespace Dravik {

class ItemData;

/// One row of the trader's fixed prices: the item it prices (by id, as entity templates name items, so that the
/// entity table loads before the item table), and either a price formula or an advert.
struct ItemPrice {
    DESCRIBED_STRUCT(ItemPrice)

    ItemData* item() const;

    bool adsMode = false;
    ItemDynamic price;
    int32_t itemId = -1;
};

/// One contract for hiring the trader: its length and what it costs.
struct HirePrice {
    DESCRIBED_STRUCT(HirePrice)

    int32_t Hours = 24;
    ItemLight Price;
};

/// One entry of the trader's stock, or one lot of a search: an item and count with how much of it is bought,
/// and how it is priced (a coefficient on the item's coin value, a fixed formula, or an advert). A record that
/// does not read leaves the entry as it was.
class ItemFlagged : public Item {
public:
    ItemFlagged() = default;
    explicit ItemFlagged(const Item& item) : Item(item) {}
    ItemFlagged(const ItemData* data, int32_t count) : Item(data, count) {}
    ItemFlagged(int32_t id, double count) : Item(id, count) {}

    /// What is left to buy: the count less what was bought (negative once an unlimited shop sold past it).
    double LeftCount() const { return Count() - BuyCount; }
    bool IsBought() const { return BuyCount >= Count(); }
    /// With a formula, its item and count (`L` the current player's level, `C` what was bought); else coins for
    /// what is left, never less than one coin a piece nor less than one coin.
    Item PriceItem() const;

    std::optional<Engine::JsonObject> Serialize() override;
    void Deserialize(const Engine::JsonObject* json) override;

    double BuyCount = 0;
    float PriceKoef = 1;
    std::optional<ItemDynamic> FormulaPrice;
    bool IsAdsMode = false;
    std::string AdTag;
};

/// One occupied sale slot: an item and count and the game-clock second at which its sale ends (0 or less: not
/// started).
class ItemTimed : public Item {
public:
    ItemTimed() = default;
    explicit ItemTimed(const Item& item) : Item(item) {}
    ItemTimed(int32_t id, double count) : Item(id, count) {}

    bool TimerStarted() const { return Time > 0; }
    bool TimerReached() const;

    std::optional<Engine::JsonObject> Serialize() override;
    void Deserialize(const Engine::JsonObject* json) override;

    int64_t Time = 0;
    /// Kept for the record; nothing reads it.
    bool UsedSpeedUp = false;
};

using ItemFlaggedPtr = std::shared_ptr<ItemFlagged>;
using ItemTimedPtr = std::shared_ptr<ItemTimed>;

}  // namespace Dravik
