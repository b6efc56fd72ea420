#include <gtest/gtest.h>

#include <string>

#include "OffersFixture.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferButton.h"
#include "economy/offers/ui/LimitedOfferWindowBase.h"
#include "economy/offers/ui/SpecialOfferView.h"
#include "economy/offers/ui/UILimitedOffers.h"
#include "economy/special/SpecialOffer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "items/payment/Payment.h"

namespace Dravik {
namespace {

/// Two special offers of the chest of gems against the treasure chest that run side by side, one for 100 seconds and
/// one for 1200, a third of a higher priority in a group of its own that waits for level 2 and a fourth that waits
/// for level 3.
constexpr const char* kTwoSpecials = R"({
  "class": "OfferDatabase",
  "folders": [
    { "name": "Special", "settings": { "cooldownTime": 600, "minOfferCount": "2" },
      "entries": [
        { "id": 10, "name": "soon", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 100, "isFirstItemMain": true,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } },
        { "id": 11, "name": "later", "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large",
          "offerTime": 1200, "isFirstItemMain": true,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } } ] },
    { "name": "Later", "settings": { "cooldownTime": 600 },
      "entries": [
        { "id": 12, "name": "levelled", "priority": 5, "unlockCondition": { "class": "UnlockConditionLevel", "RequiredLevel": 2 },
          "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large", "offerTime": 1200, "isFirstItemMain": true,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } } ] },
    { "name": "Last", "settings": { "cooldownTime": 600 },
      "entries": [
        { "id": 13, "name": "final", "unlockCondition": { "class": "UnlockConditionLevel", "RequiredLevel": 3 },
          "options": { "class": "SpecialOfferOptions", "baseBundle": "gems_large", "offerTime": 600,
          "mainBundle": { "Values": [ { "Filter": { "SpendingMask": ["Unknown", "NotSpend", "WillSpend", "IsPaying"] },
                                        "Tag": "gems_medium" } ] } } } ] }
  ]
})";

class OfferWindowsTest : public EconomyTesting::OffersFixture {
protected:
    OfferWindowsTest() : OffersFixture(kTwoSpecials) {}

    void SetUp() override {
        OffersFixture::SetUp();
        // A load starts one offer of the group; the second is asked for.
        for (int32_t id : {10, 11})
            if (OfferData* entry = (*OfferDatabase::Instance())[id]; !Running(id)) OfferManager::ActivateOffer(entry);
        ASSERT_TRUE(Running(10) && Running(11));
    }
    static bool Running(int32_t id) {
        ILimitedOffer* offer = OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[id]);
        return offer && offer->IsActivated();
    }
    void BeforePlayer() override {
        GUIManager::ResetStatics();
        OffersFixture::BeforePlayer();
        // The window exists before the load, as in the town, so that the load's restored offers reach it.
        if (windowBeforeLoad) Window();
    }
    void TearDown() override {
        OffersFixture::TearDown();
        GUIManager::ResetStatics();
    }

    UISpecialOffer& Window() {
        if (!window) {
            Engine::Node* root = scene->CreateRoot("GUI");
            root->SetActive(false);
            root->AddComponent<GUIManager>();
            // The shipped window, opening by itself as the town's could.
            Engine::LoadContext loading("test");
            auto prefab = Engine::SceneLoader::BuildTemplate(
                *Engine::JsonValue::Parse(
                     R"({ "prefab": "offers/special_window", "UISpecialOffer": { "autoOpen": true } })")
                     ->TryObject(),
                loading);
            loading.ThrowIfErrors();
            Engine::Node* made = Engine::World::Main().Instantiate(*prefab, root);
            root->SetActive(true);
            window = Engine::Ref<UISpecialOffer>(made->GetComponent<UISpecialOffer>());
        }
        return *window;
    }
    /// The display's button, with a countdown label and the two looks of its state.
    UILimitedOfferButton& Button() {
        Engine::LoadContext loading("test");
        const char* text = R"({"name": "OfferButton",
            "UILimitedOfferButton": { "timer": "@Time", "stateSwitcher": "@" },
            "ModeSwitcher": { "ModeObjects": [ { "ModeName": "seconds", "Data": [] }, { "ModeName": "minutes", "Data": [] } ] },
            "children": [ { "name": "Time", "Text": {} } ] })";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        return *Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<UILimitedOfferButton>();
    }
    static std::string TimerOf(UILimitedOfferButton& button) {
        return std::string(button.GetNode().Find("Time")->GetComponent<Engine::Text>()->GetText());
    }
    static std::string TextOf(UISpecialOffer& shown, const char* path) {
        return std::string(shown.GetNode().Find(path)->GetComponent<Engine::Text>()->GetText());
    }
    /// Moves the clock on by whole seconds without running the frames between, the last frame's tenth included.
    void Pass(double seconds) {
        clock.Skip(seconds - 0.1);
        Frame();
    }
    /// Reaches level 2, which starts the third offer.
    void LevelUp() {
        items->AddItem(Exp, 120, nullptr, ProcessMethod::NoCheck);
        Frames(2);
    }

    bool windowBeforeLoad = false;
    Engine::Ref<UISpecialOffer> window;
};

TEST_F(OfferWindowsTest, TheButtonShowsTheOfferEndingFirstAndTheNextOneWhenItEnds) {
    UILimitedOfferButton& button = Button();
    ASSERT_NE(button.Offer(), nullptr);
    EXPECT_EQ(button.Offer()->ID(), 10);

    // An offer that ends later is refused; one that ends no later takes the button's place.
    ILimitedOffer* later = OfferManager::Instance()->GetOffer((*OfferDatabase::Instance())[11]);
    EXPECT_FALSE(button.TryInit(later));
    EXPECT_EQ(button.Offer()->ID(), 10);

    RunFor(101);
    ASSERT_NE(button.Offer(), nullptr) << "the other offer takes the place of the one that ended";
    EXPECT_EQ(button.Offer()->ID(), 11);
}

TEST_F(OfferWindowsTest, TheCountdownReadsWholeMinutesUntilItsLastSecondsThenEverySecond) {
    UILimitedOfferButton& button = Button();
    OfferManager::DeactivateOffer(button.Offer());
    ASSERT_EQ(button.Offer()->ID(), 11);
    const int64_t end = button.Offer()->EndTime();
    const struct {
        int64_t left;
        UILimitedOfferButton::ButtonState state;
        std::string shown;
    } cases[] = {
        {1150, UILimitedOfferButton::ButtonState::LastSeconds, Language::SecToTime(19 * 60)},
        {601, UILimitedOfferButton::ButtonState::LastSeconds, Language::SecToTime(600)},
        {600, UILimitedOfferButton::ButtonState::LastSeconds, Language::SecToTime(600)},
        {599, UILimitedOfferButton::ButtonState::Default, Language::SecToTime(599)},
        {30, UILimitedOfferButton::ButtonState::Default, Language::SecToTime(30)},
    };
    for (const auto& c : cases) {
        Pass(static_cast<double>(end - c.left - Clocks::time()));
        ASSERT_EQ(button.GetTime(), c.left);
        EXPECT_EQ(button.State(), c.state) << c.left;
        EXPECT_EQ(TimerOf(button), c.shown) << c.left;
    }
}

TEST_F(OfferWindowsTest, ANewOfferOpensTheWindowAFewSecondsLaterWithItsPricesAndItsEndClosesIt) {
    UISpecialOffer& shown = Window();
    ASSERT_NE(shown.Offer(), nullptr) << "the window holds a running offer from the start";
    EXPECT_FALSE(shown.IsOpened()) << "an offer already running opens nothing";

    // The held offer ends, and the window holds none; the level starts the third, and three seconds later the window
    // opens.
    OfferManager::DeactivateOffer(shown.Offer());
    EXPECT_EQ(shown.Offer(), nullptr);
    LevelUp();
    ASSERT_NE(shown.Offer(), nullptr);
    EXPECT_EQ(shown.Offer()->ID(), 12);
    RunFor(1.5);
    EXPECT_FALSE(shown.IsOpened());
    RunFor(2.5);
    ASSERT_TRUE(shown.IsOpened());
    EXPECT_EQ(TextOf(shown, "Body/Buy/Label"), "4.99 $");
    EXPECT_EQ(TextOf(shown, "Body/Old/Price"), "9.99 $");
    EXPECT_EQ(TextOf(shown, "Body/Picture/Sale/Label"), "-50%");
    EXPECT_EQ(TextOf(shown, "Body/Main/Count"), "220");

    OfferManager::DeactivateOffer(shown.Offer());
    EXPECT_TRUE(!shown.IsOpened() || shown.IsClosing()) << "the offer's end closes its window";
    EXPECT_EQ(shown.Offer(), nullptr);
}

TEST_F(OfferWindowsTest, AWindowThatLetsItsOfferGoOffersNothingToBuyWhileItFadesOut) {
    UISpecialOffer& shown = Window();
    auto* buy = shown.GetNode().Find("Body/Buy")->GetComponent<Engine::Button>();
    for (const bool offerEnds : {false, true}) {
        SCOPED_TRACE(offerEnds ? "the offer ends" : "closed by hand");
        ASSERT_TRUE(shown.Open());
        Frames(2);
        EXPECT_TRUE(buy->IsUsable());
        if (offerEnds)
            OfferManager::DeactivateOffer(shown.Offer());
        else
            shown.Close();
        ASSERT_TRUE(shown.IsClosing()) << "the window still shows while it fades out";
        EXPECT_FALSE(buy->IsUsable()) << "a tap there would buy an offer the window no longer holds";
        RunFor(1);
    }
}

/// The shipped window of every running offer, made before the offers are looked at, as in the town.
class OffersWindowTest : public OfferWindowsTest {
protected:
    UILimitedOffers& All() {
        if (!all) {
            Engine::Node* root = scene->CreateRoot("GUI");
            root->SetActive(false);
            root->AddComponent<GUIManager>();
            Engine::Node* made =
                Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("offers/offers_window"), root);
            root->SetActive(true);
            all = Engine::Ref<UILimitedOffers>(made->GetComponent<UILimitedOffers>());
        }
        return *all;
    }
    /// The entries of the views in the row, from its left end.
    std::vector<int32_t> Row() {
        std::vector<int32_t> shown;
        for (const auto& child : All().GetNode().Find("Body/Scroll/Viewport/Row")->Children())
            if (auto* view = child->GetComponent<LimitedOfferView>(); view && child->ActiveSelf() && view->Offer())
                shown.push_back(view->Offer()->ID());
        return shown;
    }
    /// Where the view of that entry's offer spans across the row's viewport, from its left edge to its right, and
    /// the viewport's width.
    struct Span {
        float left, right, width;
    };
    Span Shown(int32_t id) {
        Engine::Node* viewport = All().GetNode().Find("Body/Scroll/Viewport");
        auto* port = viewport->GetComponent<Engine::RectTransform>();
        Span span{0, 0, port->LocalRect().Size().x};
        for (const auto& child : viewport->Find("Row")->Children()) {
            auto* view = child->GetComponent<LimitedOfferView>();
            if (!view || !child->ActiveSelf() || !view->Offer() || view->Offer()->ID() != id) continue;
            Engine::Vec3 corners[4];
            child->GetComponent<Engine::RectTransform>()->WorldCorners(corners);
            span.left = port->WorldToLocal(corners[0]).x - port->LocalRect().Min().x;
            span.right = port->WorldToLocal(corners[2]).x - port->LocalRect().Min().x;
        }
        return span;
    }
    std::vector<int32_t> Sorted() {
        std::vector<int32_t> ids;
        for (const auto& offer : All().Offers()) ids.push_back(offer->ID());
        return ids;
    }

    Engine::Ref<UILimitedOffers> all;
};

TEST_F(OffersWindowTest, EveryOfferShowsTheLastEndingFirstAndTheWindowStandsInForTheBankOnAnOffersGoods) {
    UILimitedOffers& shown = All();
    LevelUp();
    ASSERT_TRUE(Running(12));
    // Short of coins, which no offer's bundle holds: the bank's business.
    std::vector<int32_t> bank;
    Payment::OnBankWindowRequested.Add(recorder, [&](int32_t id) { bank.push_back(id); });
    Payment::ShowBank(Coins, 100);
    EXPECT_EQ(bank, std::vector<int32_t>{Coins});
    EXPECT_FALSE(shown.IsOpened());
    // Short of gems, which the offers' chest holds: this window in place of the bank.
    Payment::ShowBank(Gems, 100);
    EXPECT_EQ(bank.size(), 1u);
    ASSERT_TRUE(shown.IsOpened());
    Payment::OnBankWindowRequested.RemoveAll(recorder);
    // Ends at 100 s, then two at 1200 s, the higher priority first; the row reads the other way round.
    EXPECT_EQ(Sorted(), (std::vector<int32_t>{10, 12, 11}));
    EXPECT_EQ(Row(), (std::vector<int32_t>{11, 12, 10}));
    // The row is wider than its view: it scrolls to show the offer asked for, as far as the row's ends let it.
    ASSERT_GT(shown.GetNode().Find("Body/Scroll/Viewport/Row")->GetComponent<Engine::RectTransform>()->Size().x,
              Shown(10).width);
    for (const int32_t id : {11, 10, 12}) {
        SCOPED_TRACE(id);
        shown.ScrollTo(id);
        const Span span = Shown(id);
        EXPECT_GE(span.left, 0);
        EXPECT_LE(span.right, span.width);
        if (id == 12) {
            EXPECT_NEAR(span.left + span.right, span.width, 1) << "the middle one stands in the middle";
        }
    }

    // An ended offer leaves the row; the last one's end closes the window a second later, unless another starts.
    OfferManager::DeactivateOffer(shown.Offers().front().Get());
    EXPECT_EQ(Row(), (std::vector<int32_t>{11, 12}));
    OfferManager::DeactivateOffer(shown.Offers().front().Get());
    OfferManager::DeactivateOffer(shown.Offers().front().Get());
    EXPECT_TRUE(shown.IsOpened());
    items->AddItem(Exp, 300, nullptr, ProcessMethod::NoCheck);
    RunFor(2);
    ASSERT_TRUE(Running(13));
    ASSERT_TRUE(shown.IsOpened()) << "an offer that starts within that second keeps the window";
    EXPECT_EQ(Row(), std::vector<int32_t>{13});
    OfferManager::DeactivateOffer(shown.Offers().front().Get());
    RunFor(2);
    EXPECT_FALSE(shown.IsOpened());
    EXPECT_FALSE(shown.Open()) << "without an offer there is nothing to show";
}

TEST_F(OfferWindowsTest, OpeningByHandSpendsTheDelayedOpening) {
    UISpecialOffer& shown = Window();
    LevelUp();
    ASSERT_EQ(shown.Offer()->ID(), 12);
    ASSERT_TRUE(shown.Open());
    shown.CloseNow();
    RunFor(5);
    EXPECT_FALSE(shown.IsOpened());
}

TEST_F(OfferWindowsTest, OffersRestoredByALoadOpenNoWindow) {
    windowBeforeLoad = true;
    Restart(10);
    ASSERT_NE(window.Get(), nullptr);
    RunFor(5);
    EXPECT_NE(window->Offer(), nullptr);
    EXPECT_FALSE(window->IsOpened());
}

}  // namespace
}  // namespace Dravik
