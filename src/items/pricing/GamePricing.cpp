/*
 * Prices are built in layers: a value picks a table row, the row gives a fixed price or a formula
 * result, a category formula may replace that, and the owner-keyed chains have the last word. The
 * static functions read the tables of the one instance that OnEnable sets. The chains and the
 * three multipliers are static as well, so they do not belong to that instance. OnEnable also
 * fills the multipliers from the item database, which therefore has to be there by then.
 */
#include "items/pricing/GamePricing.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "items/definitions/ItemDatabase.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ItemPriceOverride)
DESCRIBE(GamePricing)
DESCRIBE_NESTED(GamePricing::ValuePrice, GamePricingValuePrice)
DESCRIBE_NESTED(GamePricing::ExpressionBySettings, GamePricingExpressionBySettings)

void ItemPriceOverride::Describe(Engine::Type<ItemPriceOverride>&) {}

void GamePricing::ValuePrice::Describe(Engine::Type<ValuePrice>& type) {
    type.Field("Value", &ValuePrice::Value);
    type.Field("Price", &ValuePrice::Price);
    type.Field("Expression", &ValuePrice::Expression);
}

void GamePricing::ExpressionBySettings::Describe(Engine::Type<ExpressionBySettings>& type) {
    type.Field("Entry", &ExpressionBySettings::Entry);
    type.Field("Expression", &ExpressionBySettings::Expression);
}

void GamePricing::Describe(Engine::Type<GamePricing>& type) {
    type.Field("TimeToGems", &GamePricing::TimeToGems);
    type.Field("SettingsExpressions", &GamePricing::SettingsExpressions);
    type.Field("MassDiscountDefault", &GamePricing::MassDiscountDefault);
    type.Field("SettingsMassExpressions", &GamePricing::SettingsMassExpressions);
    type.Field("CoinToGems", &GamePricing::CoinToGems);
    type.Field("priceOverrides", &GamePricing::priceOverrides);
    type.Field("TapSpeedup", &GamePricing::TapSpeedup);
    type.Field("TapSettingsExpressions", &GamePricing::TapSettingsExpressions);
}

// The formula gets the asked value as V, not the row's own Value, so a price can grow smoothly
// inside one row. Without a current player L is 0.
double GamePricing::ValuePrice::GetFinalPrice(double value) {
    if (!Expression.IsDefined()) return Price;
    const Player* player = Player::Current();
    const double level = player ? player->level() : 0;
    return Expression.Evaluate({{"L", level}, {"V", value}});
}

// The name is looked up on each call. The result is null without a database, and FindRow skips
// such rows.
const DatabaseEntry* GamePricing::ExpressionBySettings::GetEntry() const {
    const ItemDatabase* table = ItemDatabase::Instance();
    return table ? (*table)[std::string_view(Entry)] : nullptr;
}

// The first row whose Value reaches the asked value wins, so rows have to be in ascending order.
// With rows 60 for 1 gem and 300 for 4 gems, 60 costs 1 and 61 costs 4.
double GamePricing::FindValue(std::vector<ValuePrice>& table, double value) {
    if (value <= 0 || table.empty()) return 0;
    for (ValuePrice& row : table) {
        if (row.Value >= value) return row.GetFinalPrice(value);
    }
    // Values beyond the table use the last row. A fixed price stops growing there, while a formula
    // still sees the full value.
    return table.back().GetFinalPrice(value);
}

// Entry only stands for its category: the settings pointers are compared, not the items. The first
// matching row wins, even if its formula is undefined; callers check for that.
GamePricing::ExpressionBySettings* GamePricing::FindRow(std::vector<ExpressionBySettings>& rows,
                                                        const DatabaseEntry* entry) {
    if (!entry) return nullptr;
    const DatabaseSettings* category = entry->Settings();
    for (ExpressionBySettings& row : rows) {
        const DatabaseEntry* rowEntry = row.GetEntry();
        if (rowEntry && rowEntry->Settings() == category) return &row;
    }
    return nullptr;
}

// Handlers run in registration order, each on the price the one before it left.
void GamePricing::Run(const Chain& chain, double& price) {
    // A subscriber may leave the chain while it runs.
    const Chain snapshot = chain;
    for (const auto& [owner, handler] : snapshot) handler(price);
}

// The chain runs even without an instance, starting from a price of 0.
double GamePricing::SpeedUpPrice(int32_t seconds) {
    double price = instance ? FindValue(instance->TimeToGems, seconds) : 0;
    Run(timePriceCalculate, price);
    return price;
}

// The category formula gets X, the table price after the chain, and V, the seconds; its
// whole-number result replaces the price. Without a matching row or a defined formula the table
// price stays. Handlers are applied twice on this path, so they should give the same result when
// repeated, as setting the price to 0 does.
double GamePricing::SpeedUpPrice(int32_t seconds, const DatabaseEntry* entry) {
    double price = SpeedUpPrice(seconds);
    if (instance) {
        ExpressionBySettings* row = FindRow(instance->SettingsExpressions, entry);
        if (row && row->Expression.IsDefined()) {
            price = row->Expression.EvaluateToInt({{"X", price}, {"V", static_cast<double>(seconds)}});
        }
    }
    // The chain runs again so that a free speed-up stays free after a category formula.
    Run(timePriceCalculate, price);
    return price;
}

double GamePricing::SpeedUpPrice(const IHandle* handle) {
    return handle ? SpeedUpPrice(handle->Timer(), handle->Entry()) : 0;
}

// Each wait is priced alone, then the discount is taken from the sum and the result is rounded
// down. Prices of 10, 5 and 4 add up to 19; a discount of 0.2 leaves 15.2, so 15 gems. A null
// handle adds nothing.
double GamePricing::SpeedUpPrice(const std::vector<const IHandle*>& handles) {
    double sum = 0;
    for (const IHandle* handle : handles) sum += SpeedUpPrice(handle);
    if (sum <= static_cast<double>(0.1f)) return 0;
    const float factor = 1.0f - MassSpeedUpDiscount(&handles);
    return std::max(0.0, std::floor(sum * static_cast<double>(factor)));
}

// One formula serves the whole list: that of the first handle whose category has one, else the
// default. NUM counts all non-null handles, including those of other categories. The result is the
// fraction taken off, so 0.2 means a fifth less.
float GamePricing::MassSpeedUpDiscount(const std::vector<const IHandle*>* handles) {
    if (!handles) return 0;
    int32_t count = 0;
    ExpressionSavedArgs* formula = nullptr;
    for (const IHandle* handle : *handles) {
        if (!handle) continue;
        ++count;
        if (!formula && instance) {
            ExpressionBySettings* row = FindRow(instance->SettingsMassExpressions, handle->Entry());
            if (row && row->Expression.IsDefined()) formula = &row->Expression;
        }
    }
    if (count < 1 || !instance) return 0;
    if (!formula) formula = &instance->MassDiscountDefault;
    return static_cast<float>(formula->Evaluate({{"NUM", static_cast<double>(count)}}));
}

int32_t GamePricing::TapSpeedUpTime(int64_t seconds) {
    if (!instance) return 0;
    const double value = FindValue(instance->TapSpeedup, static_cast<double>(seconds));
    // The fraction is cut off and the value is clamped first, because casting a double outside the
    // int32 range is undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// X is the time from the common table. Unlike the gem prices, tap times pass through no chain.
int32_t GamePricing::TapSpeedUpTime(int64_t seconds, const DatabaseEntry* entry) {
    const int32_t time = TapSpeedUpTime(seconds);
    if (!instance) return time;
    ExpressionBySettings* row = FindRow(instance->TapSettingsExpressions, entry);
    if (!row || !row->Expression.IsDefined()) return time;
    return row->Expression.EvaluateToInt({{"X", static_cast<double>(time)}});
}

double GamePricing::CoinPrice(double coins) {
    double price = instance ? FindValue(instance->CoinToGems, coins) : 0;
    Run(coinPriceCalculate, price);
    return price;
}

// The first override with a price above 0 ends the search; 0 or less means it does not know the
// item. Its result is not multiplied by the count, but the floor still holds: 3 units of a
// non-currency with an override price of 2 cost 3.
double GamePricing::ItemPrice(const IItem* item) {
    const ItemData* data = item ? item->Data() : nullptr;
    if (!data) return 0;
    // Any item but a currency costs at least one gem per unit.
    const double floor = data->IsCurrency() ? 0 : item->Count();
    if (instance) {
        for (const Engine::Ref<ItemPriceOverride>& priceOverride : instance->priceOverrides) {
            if (!priceOverride) continue;
            const double price = priceOverride->ItemPrice(*data);
            if (price > 0) return std::max(price, floor);
        }
    }
    // The whole stack is one coin amount, looked up once: 10 units at a BasicPrice of 50 are
    // priced as 500 coins. BasicPrice is the unmodified definition value, so PriceMultiplier has
    // no effect here. The floor comes after the coin chain, so a handler that sets 0 does not make
    // a non-currency free.
    return std::max(CoinPrice(item->Count() * data->BasicPrice), floor);
}

double GamePricing::ItemPrice(const std::vector<const IItem*>* items) {
    if (!items) return 0;
    double sum = 0;
    for (const IItem* item : *items) sum += ItemPrice(item);
    return sum;
}

// These three read the precomputed values by item id; a null item gives 0.
double GamePricing::GetFinalPrice(const ItemData* item) { return PriceMultiplier.GetValue(item); }
int32_t GamePricing::GetFinalTime(const ItemData* item) { return TimeMultiplier.GetValue(item); }
double GamePricing::GetFinalExp(const ItemData* item) { return ExpMultiplier.GetValue(item); }

namespace {
// An owner has at most one handler per chain. Subscribing again moves it to the end, which changes
// the order of application, and an empty handler only removes. The event is raised even if nothing
// was removed.
void Replace(std::vector<std::pair<Engine::Key, GamePricing::SpeedUpPriceDelegate>>& chain, Engine::Key owner,
             GamePricing::SpeedUpPriceDelegate handler) {
    std::erase_if(chain, [owner](const auto& entry) { return entry.first == owner; });
    if (handler) chain.emplace_back(owner, std::move(handler));
    GamePricing::PriceCalculationModified.Raise();
}
}  // namespace

void GamePricing::SubscribeCoinPriceCalculate(Engine::Key owner, SpeedUpPriceDelegate handler) {
    Replace(coinPriceCalculate, owner, std::move(handler));
}
void GamePricing::UnsubscribeCoinPriceCalculate(Engine::Key owner) { Replace(coinPriceCalculate, owner, nullptr); }
void GamePricing::SubscribeTimePriceCalculate(Engine::Key owner, SpeedUpPriceDelegate handler) {
    Replace(timePriceCalculate, owner, std::move(handler));
}
void GamePricing::UnsubscribeTimePriceCalculate(Engine::Key owner) { Replace(timePriceCalculate, owner, nullptr); }

// The component enabled last becomes the instance.
void GamePricing::OnEnable() {
    instance = Engine::Ref<GamePricing>(this);
    const ItemDatabase* table = ItemDatabase::Instance();
    // Ids are used directly as indexes, hence one slot more than the highest id: a MaxID of 500
    // needs 501. Ids without an item keep 0.
    const size_t count = table ? static_cast<size_t>(table->MaxID()) + 1 : 0;
    std::vector<double> prices(count), exp(count);
    std::vector<int32_t> times(count);
    if (table) {
        for (const ItemData* item : table->TypedEntries()) {
            const auto id = static_cast<size_t>(item->ID());
            prices[id] = item->BasicPrice;
            times[id] = item->BasicTime;
            exp[id] = item->ExpOnUse;
        }
    }
    // Init drops registered modifiers, so features have to register theirs after this point.
    PriceMultiplier.Init(std::move(prices));
    TimeMultiplier.Init(std::move(times));
    ExpMultiplier.Init(std::move(exp));
}

}  // namespace Dravik
