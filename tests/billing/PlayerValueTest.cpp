/*
 * Checks the figures PlayerValue draws from its purchase records: the milestones raised as the
 * paid total grows, the spending measures, the saved section and the day of the first purchase.
 * Where prices matter, records are put straight into PurchaseList, so no shop or grant takes part
 * and a test picks price and status itself. Events are gathered in local vectors and compared
 * whole, so an extra one fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BillingFixture.h"
#include "billing/spending/BundleBySpendingTag.h"

namespace BillingTesting {
namespace {

using Dravik::PlayerValue;

class PlayerValueTest : public BillingFixture {
protected:
    /// A record of a bundle outside the registry, with the given designer's price.
    Dravik::BonusBundle& Bought(float price, PlayerValue::PurchaseStatus status = PlayerValue::PurchaseStatus::Valid) {
        // The record only refers to the bundle, so owned keeps it alive for the whole test. The
        // vector may grow without harm to returned references, since it moves the pointers and not
        // the bundles.
        auto& bundle = *owned.emplace_back(std::make_shared<Dravik::BonusBundle>());
        bundle._tag = "priced";
        bundle._price = price;
        Profile().PurchaseList.push_back(
            {"priced", "USD", price, status, 0, "priced", Engine::Ref<Dravik::GoodBundle>(&bundle)});
        return bundle;
    }
    std::vector<std::shared_ptr<Dravik::BonusBundle>> owned;
};

TEST_F(PlayerValueTest, MilestonesAreRaisedOnceEachAsTheLifetimeValueGrows) {
    struct Case {
        float before, price;
        std::vector<int32_t> raised;
    };
    // A milestone is raised when the total goes from below it to at least its value: 4 + 2 = 6
    // passes 5, 0 + 3 = 3 reaches 1, 2 and 3, and starting at 150 does not raise 150 again.
    const std::vector<Case> cases{
        {4, 2, {5}}, {0, 3, {1, 2, 3}}, {0, 0, {}}, {140, 60, {150}}, {150, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.price);
        Profile().PurchaseList.clear();
        if (c.before > 0) Bought(c.before);
        std::vector<int32_t> raised;
        PlayerValue::OnValueReached.Add(Engine::Key("test"), [&raised](int32_t point) { raised.push_back(point); });
        // Bought runs first, as the argument, so the new record is in the list by the time the
        // listeners are called.
        Dravik::GoodBundleController::OnActivate.Raise(&Bought(c.price));
        PlayerValue::OnValueReached.RemoveAll(Engine::Key("test"));
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(PlayerValueTest, MeasuresCountTheDesignersPricesOfPaidRecords) {
    PlayerValue& profile = Profile();
    profile.whaleDefiner.SetFormula("L + S");
    EXPECT_EQ(profile.SpendingCategory(), PlayerValue::SpendingValue::FreeCustomer);
    EXPECT_EQ(profile.Spending(), PlayerValue::SpendingType::NotSpend);
    items->AddItem(Gems, 100);
    items->RemoveItem(Gems, 30);
    // The figure is the net change, 100 added less 30 removed.
    EXPECT_EQ(profile.gemsSpent, 70);
    EXPECT_EQ(profile.SpendingPower(), owner->level() + 70);

    Dravik::BonusBundle& first = Bought(4.99f);
    first.Price(3.5f);
    Bought(1.25f, PlayerValue::PurchaseStatus::NotValid);
    Bought(9, PlayerValue::PurchaseStatus::Pending);
    profile.PurchaseList.push_back({"gone", "USD", 2.5f, PlayerValue::PurchaseStatus::Valid, 0, "gone", {}});
    EXPECT_FLOAT_EQ(profile.MaxPayment(), 4.99f);
    // Valid and NotValid records add up, the pending 9 does not, and the record without a bundle
    // has no designer's price to add. The 3.5 set as the current price plays no part.
    EXPECT_FLOAT_EQ(profile.CrudeLTV(), 4.99f + 1.25f);
    EXPECT_EQ(profile.GetBuyCount(""), 3);
    EXPECT_EQ(profile.GetBuyCount("priced"), 2);
    EXPECT_EQ(profile.GetBuySum("priced"), 499 + 125);
    EXPECT_EQ(profile.Spending(), PlayerValue::SpendingType::IsPaying);
    EXPECT_EQ(profile.SpendingPower(), 5 * (owner->level() + 70));

    Dravik::BundleBySpendingTag choice;
    choice.Values.resize(2);
    choice.Values[0].Filter.SpendingMask = {PlayerValue::SpendingType::NotSpend};
    choice.Values[0].Tag = "starter";
    choice.Values[1].Filter.SpendingMask = {PlayerValue::SpendingType::IsPaying};
    choice.Values[1].Filter.totalPurchase = {5, 10};
    choice.Values[1].Tag = "loyal";
    EXPECT_EQ(choice.GetByItem(profile), "loyal");
    // A range starting one level above the player's makes the only fitting entry fail, and without
    // a match there is no default tag.
    choice.Values[1].Filter.playerLevel = {owner->level() + 1, 99};
    EXPECT_EQ(choice.GetByItem(profile), std::nullopt);
}

TEST_F(PlayerValueTest, TheSectionReadsOldRecordsAndEveryLoadStartsClean) {
    const Dravik::JsonObject saved = *Dravik::JsonObject::FromJson(R"({"fpd": 3, "iaps": [
        {"pack": "energy_pack.net.mendwick.game", "price": "0.99", "st": 1, "dt": 5, "pn": "x"},
        {"pack": "gems_small", "st": 3}, {"st": 9} ]})");
    PlayerValue& profile = Profile();
    profile.Deserialize(&saved);
    // The section has no gem figure, so one is estimated as twice the player's level.
    EXPECT_EQ(profile.gemsSpent, 2 * owner->level());
    EXPECT_EQ(profile.currentFirstPurchaseDay, 3);
    ASSERT_EQ(profile.PurchaseList.size(), 3u);
    EXPECT_EQ(profile.PurchaseList[0].isoCurrencyCode, "USD");
    EXPECT_FLOAT_EQ(profile.PurchaseList[0].localizedPrice, 0.99f);
    EXPECT_EQ(profile.PurchaseList[0].good.Get(), Dravik::BundlesController::GetBundle("energy_pack"));
    EXPECT_EQ(profile.PurchaseList[1].status, PlayerValue::PurchaseStatus::Pending);
    // The unknown status 9 falls back to Pending, which keeps the record out of the paid ones.
    EXPECT_EQ(profile.PurchaseList[2].status, PlayerValue::PurchaseStatus::Pending);
    EXPECT_EQ(profile.GetBuyCount(""), 1);

    const Dravik::JsonObject written = *profile.Serialize();
    EXPECT_EQ(written.Find("iaps")->AsArray()[0].AsObject().Find("price")->AsString(), "0.99");
    EXPECT_EQ(written.Find("gem")->AsString(), std::to_string(2 * owner->level()));

    profile.Deserialize(nullptr);
    EXPECT_TRUE(profile.PurchaseList.empty());
    EXPECT_EQ(profile.gemsSpent, 0);
    EXPECT_EQ(profile.currentFirstPurchaseDay, -1);
    EXPECT_EQ(profile.Serialize()->Find("iaps"), nullptr);
}

TEST_F(PlayerValueTest, AFirstPurchaseDayIsReportedOncePerBucket) {
    std::vector<int32_t> reported;
    PlayerValue::OnFirstPurchaseInDays.Add(Engine::Key("test"), [&reported](int32_t day) { reported.push_back(day); });
    // Day 2 falls in the bucket reported as 3; the second 2 is in the same bucket and stays
    // silent, and 5 is reported as 7.
    for (int32_t day : {2, 2, 5}) {
        owner->DaysPlayed = day;
        Profile().TryRegisterFirstPurchaseInDays();
    }
    EXPECT_EQ(reported, (std::vector<int32_t>{3, 7}));
}

}  // namespace
}  // namespace BillingTesting
