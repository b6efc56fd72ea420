#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OffersFixture.h"
#include "core/clock/Clocks.h"
#include "economy/moneybox/MoneyBox.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "economy/special/OfferTutorialSteps.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"

namespace Dravik {
namespace {

/// A special that sells the chest of gems (4.99) to a player who has not paid and the treasure chest (9.99) to one
/// who has, against the treasure chest, for an hour, to a player who bought those chests fewer than twice; and a
/// second one that sells the purse of coins against the sack to a player who has not paid.
constexpr const char* kSpecialOffers = R"({
  "class": "OfferDatabase",
  "folders": [
    { "name": "Special", "settings": { "cooldownTime": 600 },
      "entries": [
        { "id": 10, "name": "special", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 3600, "maxBuyCount": 2,
          "mainBundle": { "Values": [
            { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend"] }, "Tag": "gems_medium" },
            { "Filter": { "SpendingMask": ["IsPaying"] }, "Tag": "gems_large" } ] } } } ] },
    { "name": "Coins", "settings": { "cooldownTime": 600, "minOfferCount": "0" },
      "entries": [
        { "id": 20, "name": "coins", "options": { "class": "SpecialOfferOptions", "baseBundle": "coins_large",
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["NotSpend"] }, "Tag": "coins_small" } ] } } } ] }
  ]
})";

class SpecialOfferTest : public EconomyTesting::OffersFixture {
protected:
    SpecialOfferTest() : OffersFixture(kSpecialOffers) {}
    static SpecialOffer* Special() {
        return OfferManager::Instance()->GetOffer<SpecialOffer>([](SpecialOffer* o) { return o->ID() == 10; });
    }
    static OfferData* Entry(int32_t id) { return (*OfferDatabase::Instance())[id]; }
    /// A sequence of the given steps and a last one that holds.
    static TutorialBase* Sequence(std::string_view steps) {
        Engine::LoadContext loading("test");
        const std::string text = R"({"name": "Lesson", "TutorialBase": {}, "children": [)" + std::string(steps) +
                                 R"(, { "name": "Hold", "TutorialActionPause": {} }]})";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<TutorialBase>();
    }
    static bool Done(TutorialBase& root) { return root.Stage() && root.Stage()->GetNode().Name() == "Hold"; }
};

TEST_F(SpecialOfferTest, TheOfferSellsTheChosenBundleAtASaleAndEndsOnItsTimeOrItsPurchaseOnly) {
    SpecialOffer* offer = Special();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->MainBundle(), nullptr);
    EXPECT_EQ(offer->MainBundle()->ID(), "gems_medium");
    EXPECT_EQ(offer->SaleAmount(), 50);
    EXPECT_EQ(offer->EndTime(), Clocks::time() + 3600);

    GoodBundleController::Purchase("gems_large");
    EXPECT_TRUE(ended.empty()) << "the base bundle's purchase leaves the offer running";
    GoodBundleController::Purchase("gems_medium");
    EXPECT_EQ(ended, std::vector<int32_t>{10});
}

TEST_F(SpecialOfferTest, ARestoredOfferKeepsItsEndAndEndsAtOnceWhenThatHasPassed) {
    const int64_t end = Special()->EndTime();
    Restart(1800);
    ASSERT_NE(Special(), nullptr);
    EXPECT_EQ(Special()->EndTime(), end);
    Restart(7200);
    EXPECT_NE(std::find(ended.begin(), ended.end(), 10), ended.end());
    EXPECT_EQ(Special(), nullptr);
}

TEST_F(SpecialOfferTest, PurchasesRecordedUnderTheShopTagCountAgainstTheLimit) {
    // The store records the product id, the tag with the build's suffix.
    GoodBundleController::Purchase(Bundle("gems_medium").ShopTag());
    GoodBundleController::Purchase(Bundle("gems_large").ShopTag());
    auto* offer = dynamic_cast<SpecialOffer*>(OfferManager::Instance()->GetOffer(Entry(10)));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetBuyCount(), 2);
    EXPECT_FALSE(offer->IsAvailable());
}

TEST_F(SpecialOfferTest, ARestoredOfferWithNothingToSellEndsItself) {
    ASSERT_NE(OfferManager::Instance()->GetOffer<SpecialOffer>([](SpecialOffer* o) { return o->ID() == 20; }), nullptr);
    // The player has paid since, so the only candidate's filter refuses them, and the stored tag is none of its.
    Profile().RecordPurchase("gems_small", 1.99f, "$");
    Restart(10, [](SaveDictionary& save) {
        ASSERT_NE(save.Find("cdt"), nullptr);
        std::string sections = *save.Find("cdt");
        const size_t at = sections.find(R"("bid":"coins_small")");
        ASSERT_NE(at, std::string::npos);
        sections.replace(at, 19, R"("bid":"gems_small")");
        save.Set("cdt", sections);
    });
    EXPECT_EQ(ended, std::vector<int32_t>{20});
    EXPECT_EQ(OfferManager::Instance()->GetOffer<SpecialOffer>([](SpecialOffer* o) { return o->ID() == 20; }), nullptr);
    owner->Save(false);
}

TEST_F(SpecialOfferTest, TheOfferStepsCompleteAndFillingAMissingMoneyBoxDoesNotHoldTheSequence) {
    const auto running = [] {
        return OfferManager::Instance()->GetOffer<SpecialOffer>([](SpecialOffer* o) { return o->ID() == 20; });
    };
    ASSERT_NE(running(), nullptr);
    TutorialBase* end = Sequence(R"({ "name": "End", "TutorialActionDeactivateOffer": { "offerId": 20 } })");
    end->Begin();
    EXPECT_TRUE(Done(*end));
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(ended, std::vector<int32_t>{20});

    // An entry makes one offer per load, so the start step is seen with an id the table lacks.
    TutorialBase* start = Sequence(R"({ "name": "Start", "TutorialActionActivateOffer": { "offerId": -1 } })");
    start->Begin();
    EXPECT_TRUE(Done(*start));
    EXPECT_EQ(running(), nullptr);

    ASSERT_EQ(OfferManager::Instance()->GetOffer<MoneyBox>(), nullptr);
    TutorialBase* fill =
        Sequence(R"({ "name": "Fill", "TutorialActionMoneyBoxAddCurrency": { "itemId": 1, "count": 5 } })");
    fill->Begin();
    EXPECT_TRUE(Done(*fill)) << "without a money box the sequence moves on";
}

}  // namespace
}  // namespace Dravik
