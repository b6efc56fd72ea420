// The offer lists outside the offer windows: the list that shows the first running offer, the purchases a special
// offer still allows, and the shop's icon with its gain.
#include <gtest/gtest.h>

#include <string>

#include "OffersFixture.h"
#include "core_ext/localization/Language.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferList.h"
#include "economy/offers/ui/LimitedOfferProvider.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "economy/offers/ui/LimitedOffersLeft.h"
#include "economy/offers/ui/SpecialOfferView.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "items/definitions/ItemDatabase.h"
#include "windows/items/MergeBankItemPrefab.h"

namespace Dravik {
namespace {

/// Three special offers of the chest of gems that run side by side; the first may be bought three times.
constexpr const char* kThreeSpecials = R"({
  "class": "OfferDatabase",
  "folders": [
    { "name": "Special", "settings": { "cooldownTime": 600, "minOfferCount": "3" },
      "entries": [
        { "id": 10, "name": "first", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 100, "maxBuyCount": 3,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } },
        { "id": 11, "name": "second", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 1200,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } },
        { "id": 12, "name": "third", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 1200,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } } ] }
  ]
})";

// Every test starts with the three offers of kThreeSpecials running. They belong to the
// OfferManager instance, so a test that ends one changes what FirstRunning() returns from then on.
class OfferListTest : public EconomyTesting::OffersFixture {
protected:
    OfferListTest() : OffersFixture(kThreeSpecials) {}

    void SetUp() override {
        OffersFixture::SetUp();
        // An offer that is already running is left alone. Only the entries for which GetOffer
        // finds nothing are activated, so the result is the same however many the base SetUp has
        // started.
        for (int32_t id : {10, 11, 12})
            if (OfferData* entry = (*OfferDatabase::Instance())[id]; !OfferManager::Instance()->GetOffer(entry))
                OfferManager::ActivateOffer(entry);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with fewer
        // than three offers.
        ASSERT_EQ(OfferManager::Instance()->GetOffers().size(), 3u);
    }
    // Builds a template from the JSON text and instantiates it without a parent. The text must
    // parse to a JSON object, since the result is dereferenced unchecked. Load errors gather in
    // the context and are thrown before anything is instantiated, so a mistyped layout fails here
    // and not in a later expectation.
    static Engine::Node& Make(const char* text) {
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        return *Engine::World::Main().Instantiate(*made, nullptr);
    }
    /// A list with a placeholder view in its layout, a hidden template and a provider, made after the offers.
    static Engine::Node& ProvidedList() {
        return Make(R"({"name": "Offers",
            "LimitedOfferList": { "parent": "@Views", "rules": [ { "view": "@Template", "filter": { "type": "SpecialOffer" } } ] },
            "LimitedOfferProvider": { "viewList": "@" },
            "children": [
              { "name": "Template", "active": false, "SpecialOfferView": {} },
              { "name": "Views", "children": [ { "name": "Header" }, { "name": "Placeholder", "SpecialOfferView": {} } ] } ] })");
    }
    // Needs at least one running offer, as front() on an empty list is undefined. The answer is
    // read afresh on each call.
    static ILimitedOffer* FirstRunning() { return OfferManager::Instance()->GetOffers().front(); }
};

TEST_F(OfferListTest, TheProviderShowsOnlyTheFirstOfferAndTheNextTakesItsPlaceInTheSameView) {
    Engine::Node& made = ProvidedList();
    auto& list = *made.GetComponent<LimitedOfferList>();
    EXPECT_FALSE(made.Find("Views/Placeholder")->ActiveSelf()) << "a placeholder of the layout is hidden";

    ASSERT_EQ(list.Views().size(), 1u);
    LimitedOfferView* view = list.Views().front();
    EXPECT_EQ(view->Offer(), FirstRunning());
    // With false, Get only looks up a view that exists. With true, as in the next test, it makes
    // one when the offer has none.
    EXPECT_EQ(list.Get(FirstRunning(), false), view);

    // The pointer is kept before the offer ends, because FirstRunning() names its successor
    // afterwards. It is needed below to ask the list for the ended offer.
    ILimitedOffer* ended = FirstRunning();
    OfferManager::DeactivateOffer(ended);
    ASSERT_EQ(OfferManager::Instance()->GetOffers().size(), 2u);
    ASSERT_EQ(list.Views().size(), 1u) << "the hidden view is reused";
    EXPECT_EQ(list.Views().front(), view);
    EXPECT_EQ(view->Offer(), FirstRunning());
    EXPECT_EQ(list.Get(ended, false), nullptr);

    for (ILimitedOffer* offer : OfferManager::Instance()->GetOffers()) OfferManager::DeactivateOffer(offer);
    EXPECT_TRUE(list.Views().empty()) << "nothing running, nothing shown";
}

TEST_F(OfferListTest, TheListPlacesAViewAfterItsLayoutsOwnChildrenAndGivesNoneToAnOfferNoRuleTakes) {
    // There is no LimitedOfferProvider in this layout, so the views come only from the calls
    // below. The rule takes entries 11 and 12, which leaves entry 10 without a template.
    auto& list = *Make(R"({"name": "Offers",
            "LimitedOfferList": { "parent": "@Views", "rules": [ { "view": "@Template", "filter": { "entries": [11, 12] } } ] },
            "children": [
              { "name": "Template", "active": false, "SpecialOfferView": {} },
              { "name": "Views", "children": [ { "name": "Header" } ] } ] })")
                      .GetComponent<LimitedOfferList>();
    ILimitedOffer* refused = OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[10]);
    // Shows that offer 10 is running, so the null from Create comes from the rules and not from a
    // null argument.
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(list.Create(refused, 0), nullptr);

    ILimitedOffer* second = OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[11]);
    ILimitedOffer* third = OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[12]);
    // The third offer's view is made before the second's. Only the index 0 passed to Create can
    // then put the second's view in front.
    LimitedOfferView* last = list.Get(third, true);
    LimitedOfferView* first = list.Create(second, 0);
    ASSERT_TRUE(first && last);
    first->Init(second);
    last->Init(third);
    const Engine::Node& holder = *first->GetNode().Parent();
    EXPECT_EQ(holder.Children()[0]->Name(), "Header");
    // Header holds child 0 of Views, so list index 0 becomes child 1.
    EXPECT_EQ(holder.Children()[1].get(), &first->GetNode()) << "index 0 comes right after the header";
    // A second request with true returns the view made earlier, not a duplicate.
    EXPECT_EQ(list.Get(third, true), last);

    list.Clear();
    EXPECT_TRUE(list.Views().empty());
    EXPECT_TRUE(second->IsActivated()) << "clearing the list ends no offer";
}

TEST_F(OfferListTest, ASpecialOffersViewTellsThePurchasesItStillAllows) {
    // The recorded tag is the one in offer 10's mainBundle, so its buy count reads 1. With a
    // maxBuyCount of 3 that leaves 3 - 1 = 2, the number expected in the label.
    Profile().RecordPurchase("gems_medium", 4.99f, "$");
    // The node starts inactive so that the test decides when the label first looks for its offer:
    // after the purchase, but before Init.
    Engine::Node& made = Make(R"({"name": "Special", "active": false, "SpecialOfferView": {},
        "RectTransform": {}, "children": [ { "name": "Left", "RectTransform": {}, "Text": {}, "LimitedOffersLeft": { "view": "@..:SpecialOfferView", "Text": "@" } } ] })");
    auto& special = *dynamic_cast<SpecialOffer*>(OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[10]));
    ASSERT_EQ(special.GetBuyCount(), 1);
    auto& label = *made.Find("Left")->GetComponent<Engine::Text>();

    // Shown before its view holds the offer, it looks again a little later.
    made.SetActive(true);
    EXPECT_EQ(std::string(label.GetText()), "");
    made.GetComponent<SpecialOfferView>()->Init(&special);
    // Checks that "@..:SpecialOfferView" resolved to the parent's component. Otherwise an empty
    // label could mean a broken reference instead of a late offer.
    ASSERT_EQ(made.Find("Left")->GetComponent<LimitedOffersLeft>()->view.Get(), made.GetComponent<SpecialOfferView>());
    ASSERT_EQ(made.GetComponent<SpecialOfferView>()->Offer(), &special);
    // Gives the label time for its second look. If LimitedOffersLeft waited longer than half a
    // second between looks, this run would have to grow too.
    RunFor(0.5);
    EXPECT_EQ(std::string(label.GetText()), Language::Get("bank_left", "2"));
    // The message after << is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OfferListTest, TheShopsIconWritesItsTextAsAGainBesideTheUsualCount) {
    auto& icon =
        *Make(R"({"name": "Good", "RectTransform": {}, "MergeBankItemPrefab": { "Text": "@Count", "TextBank": "@Gain" },
        "children": [ { "name": "Count", "RectTransform": {}, "Text": {} }, { "name": "Gain", "RectTransform": {}, "Text": {} } ] })")
             .GetComponent<MergeBankItemPrefab>();
    // The single string "25" feeds both labels. The one bound to TextBank gets a plus sign in
    // front, while the one bound to Text shows it unchanged.
    icon.Init((*ItemDatabase::Instance())[Gems], Engine::Color{1, 1, 1, 1}, "25", true, false);
    EXPECT_EQ(std::string(icon.GetNode().Find("Gain")->GetComponent<Engine::Text>()->GetText()), "+25");
    EXPECT_EQ(std::string(icon.GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText()), "25");
    EXPECT_EQ(icon.Entry(), (*ItemDatabase::Instance())[Gems]);
}

}  // namespace
}  // namespace Dravik
