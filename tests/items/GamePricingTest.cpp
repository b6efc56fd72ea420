/*
 * Checks how waiting time, coins and items turn into gem prices, and how registered modifiers
 * change an item's own price and time. The fixture creates a scene with one pricing component and
 * two price tables; the tests then query it through static calls. They replace table rows or add
 * category formulas, overrides and subscriptions to reach each rule. Tear-down has to clear both
 * the scene and the static price subscription.
 */
#include "items/pricing/GamePricing.h"

#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "items/values/Item.h"

namespace Dravik {
namespace {

/// Gives every chest a price of 25 gems.
class ChestPrice : public ItemPriceOverride {
    DESCRIBED(ChestPrice, ItemPriceOverride)

public:
    double ItemPrice(const ItemData& item) override { return item.Name() == "chest" ? 25 : 0; }
};

DESCRIBE(ChestPrice)
void ChestPrice::Describe(Engine::Type<ChestPrice>&) {}

/// A job on a timer, priced by the category of its item.
struct Job : GamePricing::IHandle {
    Job(int32_t seconds, const DatabaseEntry* entry) : seconds(seconds), entry(entry) {}
    int32_t Timer() const override { return seconds; }
    const DatabaseEntry* Entry() const override { return entry; }
    int32_t seconds;
    const DatabaseEntry* entry;
};

class GamePricingTest : public Testing::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Engine::Node* node = Engine::World::Main().CreateScene("pricing").CreateRoot("Pricing");
        // The node stays inactive until both tables are filled, so the component becomes active
        // with its data in place.
        node->SetActive(false);
        pricing = node->AddComponent<GamePricing>();
        // The first number of a row is its upper limit: up to 60 s costs 1 gem, and longer times
        // cost 10.
        pricing->TimeToGems = {Row(60, 1), Row(3600, 10)};
        // V stands for the value being priced. For 520 coins the second row gives ceil(520 / 50) =
        // ceil(10.4) = 11, and its fixed price of 0 is not used.
        pricing->CoinToGems = {Row(50, 1), Row(1000, 0, "ceil(V / 50)")};
        node->SetActive(true);
    }
    void TearDown() override {
        // The subscription is static and would reach the next test, so its key is removed whether
        // or not this test added it.
        GamePricing::UnsubscribeTimePriceCalculate(Engine::Key("free"));
        Engine::World::Main().Clear();
        ItemsFixture::TearDown();
    }
    // A row without a formula gives its fixed price; with one, the formula decides.
    static GamePricing::ValuePrice Row(int32_t value, int32_t price, const char* formula = "") {
        GamePricing::ValuePrice row;
        row.Value = value;
        row.Price = price;
        row.Expression.SetFormula(formula);
        return row;
    }
    GamePricing* pricing = nullptr;
};

TEST_F(GamePricingTest, TheFirstRowThatHoldsTheValueGivesThePrice) {
    // Zero and negative times are free. A limit belongs to its own row, so 60 costs 1 and 61 costs
    // 10, and a time beyond the last limit, such as 7200, still uses the last row.
    const std::pair<int32_t, double> cases[] = {{0, 0}, {-5, 0}, {30, 1}, {60, 1}, {61, 10}, {7200, 10}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(GamePricing::SpeedUpPrice(seconds), price) << seconds;
    pricing->TimeToGems[1].Expression.SetFormula("V / 360");
    EXPECT_EQ(GamePricing::SpeedUpPrice(3600), 10);
    // 3601 lies past the row's limit of 3600, yet the formula gets the real value: 3601 / 360 is
    // about 10.0028.
    EXPECT_NEAR(GamePricing::SpeedUpPrice(3601), 10.0028, 1e-3);  // not rounded
    EXPECT_EQ(GamePricing::CoinPrice(40), 1);
    EXPECT_EQ(GamePricing::CoinPrice(520), 11);
}

TEST_F(GamePricingTest, ACategoryFormulaAndTheFreeSpeedUpBothApply) {
    GamePricing::ExpressionBySettings goods;
    goods.Entry = "wood";
    // X is the price found in the table, so the 5 gems become 10 for an item in the category of
    // the entry. Coins lie outside it and keep 5.
    goods.Expression.SetFormula("X * 2");
    pricing->SettingsExpressions = {goods};
    pricing->TimeToGems = {Row(60, 5)};
    EXPECT_EQ(GamePricing::SpeedUpPrice(30, &Data(Stone)), 10);  // stone shares the category of wood
    EXPECT_EQ(GamePricing::SpeedUpPrice(30, &Data(Coins)), 5);
    int changes = 0;
    GamePricing::PriceCalculationModified.Add(Engine::Key("t"), [&] { ++changes; });
    GamePricing::SubscribeTimePriceCalculate(Engine::Key("free"), [](double& price) { price = 0; });
    EXPECT_EQ(GamePricing::SpeedUpPrice(30, &Data(Stone)), 0);
    // Removed here because the handler refers to a local counter, which no longer exists when
    // tear-down cancels the other subscription.
    GamePricing::PriceCalculationModified.RemoveAll(Engine::Key("t"));
    EXPECT_EQ(changes, 1);
}

TEST_F(GamePricingTest, SeveralJobsCostTheirSumLessTheDiscount) {
    pricing->TimeToGems = {Row(60, 5), Row(3600, 10)};
    Job a(600, &Data(Wood)), b(30, &Data(Wood));
    // The jobs cost 10 and 5 gems, the null entry is skipped, and the discount brings the sum of
    // 15 down to 12.
    EXPECT_EQ(GamePricing::SpeedUpPrice(std::vector<const GamePricing::IHandle*>{&a, nullptr, &b}), 12);
    EXPECT_FLOAT_EQ(GamePricing::MassSpeedUpDiscount(nullptr), 0);
    Job free(0, &Data(Wood));
    // A job with no time left costs nothing, and the total is not raised to a minimum.
    EXPECT_EQ(GamePricing::SpeedUpPrice(std::vector<const GamePricing::IHandle*>{&free}), 0);
}

TEST_F(GamePricingTest, ItemsCostAtLeastOneGemEachUnlessACurrency) {
    pricing->CoinToGems = {Row(1000, 1)};
    const Item wood(Wood, 3);
    EXPECT_EQ(GamePricing::ItemPrice(&wood), 3);  // 60 coins are 1 gem, but never below one per unit
    const Item coins(Coins, 100);
    // Coins are a currency, so the minimum of one gem per unit does not apply: 100 coins cost 1
    // gem, not 100.
    EXPECT_EQ(GamePricing::ItemPrice(&coins), 1);
    // Each entry is priced on its own and then added, 3 + 1 = 4.
    EXPECT_EQ(GamePricing::ItemPrice(std::vector<Item>{wood, coins}), 4);
    Engine::Node* node = Engine::World::Main().FindScene("pricing")->CreateRoot("Board");
    pricing->priceOverrides = {Engine::Ref<ItemPriceOverride>(node->AddComponent<ChestPrice>())};
    const Item chests(Chest, 2);
    // The override's price is taken as it is and not multiplied by the count, so two chests cost
    // 25 and not 50.
    EXPECT_EQ(GamePricing::ItemPrice(&chests), 25);
    const Item unknown(77, 2);
    // Id 77 has no item data. Its price is 0, without the minimum per unit.
    EXPECT_EQ(GamePricing::ItemPrice(&unknown), 0);
}

TEST_F(GamePricingTest, ModifiersChangeTheFinalValuesInRegistrationOrder) {
    EXPECT_EQ(ExGamePricing::FinalPrice(&Data(Wood)), 20);
    EXPECT_EQ(ExGamePricing::FinalTime(&Data(Wood)), 300);
    GamePricing::PriceMultiplier.Register(Wood, Engine::Key("double"), [](double& v) { v *= 2; });
    GamePricing::PriceMultiplier.Register(Wood, Engine::Key("plus"), [](double& v) { v += 1; });
    // The modifiers run in the order of registration: 20 * 2 + 1 = 41, where the reverse order
    // would give 42.
    EXPECT_EQ(ExGamePricing::FinalPrice(&Data(Wood)), 41);
    // Registering under a key already in use replaces the function but keeps its place: 20 * 3 + 1
    // = 61. Moved to the end it would give (20 + 1) * 3 = 63.
    GamePricing::PriceMultiplier.Register(Wood, Engine::Key("double"), [](double& v) { v *= 3; });
    EXPECT_EQ(ExGamePricing::FinalPrice(&Data(Wood)), 61);
    GamePricing::PriceMultiplier.Unregister(Wood, Engine::Key("double"));
    EXPECT_EQ(ExGamePricing::FinalPrice(&Data(Wood)), 21);
    EXPECT_EQ(ExGamePricing::FinalPrice(nullptr), 0);
}

}  // namespace
}  // namespace Dravik
