/*
 * Names the fields of the trader's price rows and hire contracts for the type system, works out
 * what a stock entry costs, and saves and loads stock entries and sale slots. Both saved records
 * extend the base item's JSON: the base part is written or read first, then short keys of their
 * own follow. A price depends on state that loading restores, namely the bought count, the
 * coefficient and the optional formula.
 */
#include "features/trader/TraderItems.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ItemPrice)
DESCRIBE(HirePrice)

void ItemPrice::Describe(Engine::Type<ItemPrice>& type) {
    type.Field("adsMode", &ItemPrice::adsMode);
    type.Field("price", &ItemPrice::price);
    type.Field("item", &ItemPrice::itemId);
}

ItemData* ItemPrice::item() const { return Item::Get(itemId); }

void HirePrice::Describe(Engine::Type<HirePrice>& type) {
    type.Field("Hours", &HirePrice::Hours);
    type.Field("Price", &HirePrice::Price);
}

Item ItemFlagged::PriceItem() const {
    if (FormulaPrice) {
        ItemDynamic formula = *FormulaPrice;
        const Player* player = Player::Current();
        return formula.AsItem({{"L", static_cast<double>(player ? player->level() : 1)}, {"C", BuyCount}});
    }
    // With 10 in stock, 4 bought, a basic price of 3 and a coefficient of 0.5, 6 are left and the
    // value is 9 coins. At a basic price of 1 the value is 3, so the floor of one coin a piece
    // raises it to 6.
    const double left = LeftCount();
    const ItemData* data = Data();
    const double value = std::nearbyint(left * (data ? data->BasicPrice : 0) * static_cast<double>(PriceKoef));
    return Item(Item::CoinID(), std::max(1.0, std::max(left, value)));
}

std::optional<Engine::JsonObject> ItemFlagged::Serialize() {
    Engine::JsonObject json = Item::Serialize().value_or(Engine::JsonObject());
    json.Set("k", static_cast<double>(PriceKoef));
    json.Set("bc", BuyCount);
    if (FormulaPrice) {
        json.Set("fid", static_cast<int64_t>(FormulaPrice->id()));
        json.Set("fcf", FormulaPrice->CountFormula());
    }
    json.Set("ad", IsAdsMode);
    return json;
}

void ItemFlagged::Deserialize(const Engine::JsonObject* json) {
    Item::Deserialize(json);
    PriceKoef = JSONHelper::Get<float>(json, "k", 1.0f);
    if (json && json->Find("bc")) {
        BuyCount = std::nearbyint(JSONHelper::Get<double>(json, "bc", 0.0));
    } else {
        // Older saves marked an entry bought out as a whole.
        BuyCount = JSONHelper::Get<bool>(json, "b", false) ? Count() : 0;
    }
    IsAdsMode = JSONHelper::Get<bool>(json, "ad", false);
    // Loading into a used entry must not keep its old formula, since PriceItem prefers a formula
    // whenever one is set.
    FormulaPrice.reset();
    if (json && json->Find("fid"))
        FormulaPrice =
            ItemDynamic(JSONHelper::Get<int32_t>(json, "fid", -1), JSONHelper::Get<std::string>(json, "fcf", ""));
}

bool ItemTimed::TimerReached() const { return Time > 0 && Clocks::time() >= Time; }

std::optional<Engine::JsonObject> ItemTimed::Serialize() {
    Engine::JsonObject json = Item::Serialize().value_or(Engine::JsonObject());
    if (Time > 0) json.Set("t", Time);
    return json;
}

void ItemTimed::Deserialize(const Engine::JsonObject* json) {
    Item::Deserialize(json);
    Time = JSONHelper::GetSeconds(json, "t", 0);
}

}  // namespace Dravik
