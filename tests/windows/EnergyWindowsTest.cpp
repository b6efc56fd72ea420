/*
 * Tests the window that sells energy for gems or a video, and the offer that sells a pack of it
 * through the store. Both keep a purchase count that survives a restart: for the first it raises
 * the price within a day, for the second it ends the offer after two purchases. The tests change
 * the held energy, let time run so that the windows can react, then click the buttons and compare
 * items, counts and pause times. Window pointers have to be renewed after each restart.
 */
#include <gtest/gtest.h>

#include "../items/GameEnergy.h"
#include "HudFixture.h"
#include "base/Describe.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundle.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "items/renewable/RenewableItemManager.h"
#include "platform/services/PaymentService.h"
#include "windows/energy/UIBuyEnergy.h"
#include "windows/energy/UIOfferEnergy.h"

namespace Dravik {
namespace {

/// A pack of energy for real money, or an empty one.
class TestPack : public GoodBundle {
public:
    // The contents are returned from a public field, so a test can empty or fill the pack while an
    // offer already refers to it.
    std::vector<Item> GetItems() override { return items; }
    std::vector<ItemRange> ExtendedGetItems() override { return {}; }
    std::vector<Item> items;
};

// C in the price expression is the number of purchases so far that day: 10 gems at 0, 15 at 1, 20
// at 2.
constexpr const char* kBuyWindow = R"({ "name": "BuyEnergy", "active": false, "RectTransform": {},
    "UIBuyEnergy": { "adsEnergy": "@Video", "rubyEnergy": "@Gems", "adsButton": "@Watch", "rubyButton": "@Buy",
                     "priceText": "@Price", "expressionRubyPrice": "10 + 5 * C" },
    "children": [
      { "name": "Video", "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Text" },
        "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Text", "RectTransform": {}, "Text": {} } ] },
      { "name": "Gems", "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Text" },
        "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Text", "RectTransform": {}, "Text": {} } ] },
      { "name": "Watch", "RectTransform": {}, "Button": {} },
      { "name": "Buy", "RectTransform": {}, "Button": {} },
      { "name": "Price", "RectTransform": {}, "Text": {} } ] })";

class EnergyWindowsTest : public HudTesting::HudFixture {
protected:
    void BeforePlayer() override { ItemsTesting::AddGameEnergy(*scene, Energy); }
    UIBuyEnergy* OpenBuyWindow() {
        // Built once and then reused, so reopening shows the same window. After a restart buy has
        // to be set to null, or the old pointer would be used again.
        if (!buy) buy = Build(kBuyWindow)->GetComponent<UIBuyEnergy>();
        EXPECT_TRUE(buy->Open(false));
        Frames(2);
        return buy;
    }
    static void Click(Engine::Node* node) { node->GetComponent<Engine::Button>()->onClick.Invoke(); }
    std::string Price() { return buy->GetNode().Find("Price")->GetComponent<Engine::Text>()->GetText(); }

    UIBuyEnergy* buy = nullptr;
};

TEST_F(EnergyWindowsTest, GemsBuyEnergyPastItsMaximumAtAPriceThatGrowsWithinTheDay) {
    ASSERT_EQ(Held(Energy), 100);
    // The 100 gems come on top of the 10 already held, so after the first price of 10 exactly 100
    // remain.
    items->AddItem(Gems, 100, nullptr, ProcessMethod::NoCheck);
    OpenBuyWindow();
    EXPECT_FALSE(buy->GetNode().Find("Video")->ActiveSelf()) << "no ads, no video offer";
    EXPECT_EQ(Price(), "10");
    Click(buy->GetNode().Find("Buy"));
    Frames(5);
    EXPECT_EQ(Held(Energy), 200) << "paid for, so granted although energy was full";
    EXPECT_EQ(Held(Gems), 100);
    EXPECT_FALSE(buy->IsOpened());

    OpenBuyWindow();
    EXPECT_EQ(Price(), "15");
    Click(buy->GetNode().Find("Buy"));
    Frames(5);
    EXPECT_EQ(buy->BuyingCount(), 2);

    // The count is kept over a restart on the same day and starts again on the next.
    Restart(60);
    buy = nullptr;
    OpenBuyWindow();
    EXPECT_EQ(Price(), "20");
    buy->Close();
    Frames(5);
    Restart(86400);
    buy = nullptr;
    OpenBuyWindow();
    EXPECT_EQ(Price(), "10");
}

TEST_F(EnergyWindowsTest, AnUnpaidPriceGrantsNothingAndAWatchedVideoGrantsTwenty) {
    StartAds();
    // Without gems the price cannot be paid, and 100 - 90 leaves 10 energy. The failed click must
    // change neither the energy nor the count.
    items->RemoveItem(Gems, Held(Gems));
    items->RemoveItem(Energy, 90);
    OpenBuyWindow();
    Click(buy->GetNode().Find("Buy"));
    Frames(5);
    EXPECT_EQ(Held(Energy), 10);
    EXPECT_EQ(buy->BuyingCount(), 0);

    ASSERT_TRUE(buy->GetNode().Find("Video")->ActiveSelf());
    Click(buy->GetNode().Find("Watch"));
    Watch(3.5);
    // The 10 energy left plus 20 from the video.
    EXPECT_EQ(Held(Energy), 30);
    EXPECT_FALSE(buy->IsOpened());
    EXPECT_EQ(buy->BuyingCount(), 0) << "videos are not counted";
}

// Adds a local store and a single known pack to the energy fixture, so the offer can go through a
// whole purchase.
class EnergyOfferTest : public EnergyWindowsTest {
protected:
    void SetUp() override {
        EnergyWindowsTest::SetUp();
        pack.items = {Item(Energy, 100)};
        pack._tag = "energy_pack";
        // Finds the pack by its own tag or by its shop tag; other tags give null, as for a bundle
        // that does not exist.
        BundlesController::GetBundleByID = [this](const std::string& tag) -> GoodBundle* {
            return tag == "energy_pack" || tag == pack.ShopTag() ? &pack : nullptr;
        };
        // The offer buys through the store; this one sells at once unless a test asks first.
        Engine::PaymentService::Use(nullptr);
        BundleShop::Init();
        Engine::LocalPaymentService::SetConfirm(nullptr);
    }
    void TearDown() override {
        Engine::LocalPaymentService::SetConfirm(nullptr);
        // The lookup set in SetUp captures this fixture, so it is reset before the fixture goes
        // away.
        BundlesController::ResetStatics();
        EnergyWindowsTest::TearDown();
    }
    // Builds a new offer for the named bundle. It pauses 600 seconds after a plain closing and
    // 3600 after a purchase.
    UIOfferEnergy* MakeOffer(const std::string& bundle) {
        offer = Build(R"({ "name": "Offer", "active": false, "RectTransform": {},
            "UIOfferEnergy": { "buyButton": "@Buy", "priceText": "@Price", "countText": "@Count", "bundle": ")" +
                      bundle +
                      R"(", "cooldown": 600, "cooldownAfterBuying": 3600 },
            "children": [ { "name": "Buy", "RectTransform": {}, "Button": {} },
                          { "name": "Price", "RectTransform": {}, "Text": {} },
                          { "name": "Count", "RectTransform": {}, "Text": {} } ] })")
                    ->GetComponent<UIOfferEnergy>();
        return offer;
    }
    // Brings the energy down to the given amount, which must be below what is held, then runs 1.5
    // seconds so the offer can notice. From 100, SpendTo(30) removes 70.
    void SpendTo(double left) {
        items->RemoveItem(Energy, Held(Energy) - left);
        RunFor(1.5);
    }
    TestPack pack;
    UIOfferEnergy* offer = nullptr;
};

TEST_F(EnergyOfferTest, OpensOncePerShortageAndRetiresAfterTwoPurchases) {
    MakeOffer("energy_pack");
    // 30 energy is not yet a shortage, 20 is.
    SpendTo(30);
    EXPECT_FALSE(offer->IsOpened());
    SpendTo(20);
    ASSERT_TRUE(offer->IsOpened());
    EXPECT_EQ(offer->GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText(), "+100");
    offer->Close();
    RunFor(1);
    // The pause is 600 seconds, but some time has passed since the closing, so the check leaves 10
    // seconds of room.
    EXPECT_GE(offer->MinTimeShow(), Clocks::time() + 590) << "closing pauses the offer";
    SpendTo(10);
    EXPECT_FALSE(offer->IsOpened()) << "still the same shortage";

    // 10 + 50 = 60 energy ends the shortage, and 700 seconds outlast the pause of 600. The next
    // drop therefore counts as a new shortage.
    items->AddItem(Energy, 50, nullptr, ProcessMethod::NoCheck);
    clock.Skip(700);
    RunFor(1);
    SpendTo(15);
    ASSERT_TRUE(offer->IsOpened()) << "a new shortage after the pause";
    Click(offer->GetNode().Find("Buy"));
    RunFor(1);
    EXPECT_EQ(offer->BuyCount(), 1);
    EXPECT_GE(offer->MinTimeShow(), Clocks::time() + 3500);

    // The second purchase retires it, also after a restart.
    offer->Show(false);
    RunFor(1.5);
    ASSERT_TRUE(offer->IsOpened());
    Click(offer->GetNode().Find("Buy"));
    RunFor(1);
    Restart(60);
    MakeOffer("energy_pack");
    // The window is a new one, so the 2 can only come from what was saved.
    EXPECT_EQ(offer->BuyCount(), 2);
    items->AddItem(Energy, 80, nullptr, ProcessMethod::NoCheck);
    RunFor(1);
    SpendTo(5);
    EXPECT_FALSE(offer->IsOpened());
}

TEST_F(EnergyOfferTest, APurchaseCountsOnlyOnceTheStoreCompletesIt) {
    MakeOffer("energy_pack");
    // The refusal comes first because the count carries over: it must still be 0 there and become
    // 1 with the confirmed purchase.
    for (const bool confirmed : {false, true}) {
        // Stands in for the store's question and answers it at once, with confirmed copied into
        // the handler.
        Engine::LocalPaymentService::SetConfirm(
            [confirmed](const std::string&, std::function<void(bool)> answer) { answer(confirmed); });
        offer->Show(false);
        RunFor(1.5);
        ASSERT_TRUE(offer->IsOpened()) << confirmed;
        Click(offer->GetNode().Find("Buy"));
        RunFor(1);
        EXPECT_FALSE(offer->IsOpened());
        EXPECT_EQ(offer->BuyCount(), confirmed ? 1 : 0);
        // A cancelled purchase pauses the offer as a plain closing does.
        EXPECT_LT(offer->MinTimeShow(), Clocks::time() + (confirmed ? 3601 : 601)) << confirmed;
        // Together with the upper bound this tells the two pauses apart: about 600 seconds after a
        // refusal, about 3600 after a purchase.
        EXPECT_GE(offer->MinTimeShow(), Clocks::time() + (confirmed ? 3500 : 590)) << confirmed;
    }
}

TEST_F(EnergyOfferTest, AMissingOrEmptyBundleIsNotOffered) {
    for (const char* bundle : {"no_such_pack", "energy_pack"}) {
        // Emptied in each pass, because the end of the previous one fills the pack again.
        pack.items.clear();
        MakeOffer(bundle);
        SpendTo(10);
        EXPECT_FALSE(offer->IsOpened()) << bundle;
        // Even a direct Open is refused while there is nothing to sell.
        EXPECT_FALSE(offer->Open(false)) << bundle;
        // 10 + 90 brings the energy back to 100 for the next pass.
        items->AddItem(Energy, 90, nullptr, ProcessMethod::NoCheck);
        // The pack is filled after the offer was built, so the window has to read the contents
        // anew when shown. The unknown bundle stays closed, as the lookup still gives null.
        pack.items = {Item(Energy, 100)};
        offer->Show(false);
        RunFor(1.5);
        EXPECT_EQ(offer->IsOpened(), bundle == std::string("energy_pack")) << "the same window with a full pack";
    }
}

}  // namespace
}  // namespace Dravik
