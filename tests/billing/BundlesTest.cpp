/*
 * Buys bundles through GoodBundleController or BundleShop and checks what a purchase leaves
 * behind: held items, bonus counters, running periods, profile records and events. A purchase
 * names a bundle by its tag or its shop tag; its bonuses then grant items at once or stay active
 * with the bundle. The fixture's clock is moved by Skip, and Frame or Frames let the running
 * systems react. Restart also spends the given seconds away, while LoadAgain reads a profile
 * within the same run, so the two catch different mistakes in restoring state.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "BillingFixture.h"
#include "billing/bonuses/BonusObserver.h"
#include "billing/bundles/BundleShop.h"
#include "core/config/CurrentBundle.h"
#include "core/requests/Messages.h"
#include "items/renewable/RenewableItemManager.h"
#include "platform/services/Links.h"
#include "platform/services/PaymentService.h"

namespace BillingTesting {
namespace {

using Dravik::GoodBundleController;

class BundlesTest : public BillingFixture {
protected:
    /// Counts the bundle events by tag.
    struct Recorder {
        // The handlers write into this object through the captured pointer and the events are
        // static, so a recorder has to take its handlers out before it goes.
        Recorder() {
            GoodBundleController::OnActivate.Add(key, [this](Dravik::GoodBundle* b) { activated.push_back(b->ID()); });
            GoodBundleController::OnDeactivate.Add(key, [this](Dravik::GoodBundle* b) { ended.push_back(b->ID()); });
            GoodBundleController::OnBundlePurchased.Add(key,
                                                        [this](Dravik::GoodBundle* b) { bought.push_back(b->ID()); });
        }
        ~Recorder() {
            for (auto* event : {&GoodBundleController::OnActivate, &GoodBundleController::OnDeactivate,
                                &GoodBundleController::OnBundlePurchased})
                event->RemoveAll(key);
        }
        Engine::Key key{"recorder"};
        std::vector<std::string> activated, ended, bought;
    };
};

TEST_F(BundlesTest, APurchaseGrantsOnceAndReachesTheDiskPastASaveVeto) {
    // The handler refuses through the reference parameter, so ordinary saves are refused from here
    // on and the purchase has to reach the disk without them.
    Dravik::Player::CanSave.Add(Engine::Key("tutorial"), [](bool& canSave) -> std::optional<std::string> {
        canSave = false;
        return "a tutorial runs";
    });
    const double energy = Held(Energy);
    GoodBundleController::Purchase(kEnergyPack);
    EXPECT_EQ(Held(Energy), energy + 100);
    EXPECT_EQ(Bonus("energy_100").activationCount, 1);
    // The count records that the bonus fired, while the level stays at 0 because a plain bundle
    // does not keep its bonus running.
    EXPECT_EQ(Bonus("energy_100").level, 0);

    // The vetoed save of the restart writes nothing: what comes back is what the purchase stored.
    Restart(30);
    EXPECT_EQ(Held(Energy), energy + 100);
    EXPECT_EQ(Bonus("energy_100").activationCount, 1);
    ASSERT_EQ(Profile().GetPurchaseList().size(), 1u);
    EXPECT_EQ(Profile().GetPurchaseList()[0].packageId, kEnergyPack);
    EXPECT_TRUE(Profile().isPaying());
}

TEST_F(BundlesTest, BundlesAreFoundByTagAndShopTagAndAnUnknownIdGrantsNothing) {
    EXPECT_EQ(Bundle("energy_pack").ShopTag(), kEnergyPack);
    // Addresses are compared, so both ids have to lead to the one registered object and not to an
    // equal copy.
    for (const char* id : {"energy_pack", kEnergyPack}) EXPECT_EQ(&Bundle(id), &Bundle("energy_pack")) << id;
    const std::string autumn = Bundle("autumn").ShopTag();
    EXPECT_EQ(Dravik::BundlesController::GetBundle(autumn), &Bundle("autumn"));
    EXPECT_EQ(Dravik::BundlesController::GetBundle("nothing"), nullptr);
    // Every bundle but the seasonal one, in the table's order.
    EXPECT_EQ(Dravik::BundlesController::ShopTags(),
              (std::vector<std::string>{"gems_small.net.mendwick.game", "gems_medium.net.mendwick.game",
                                        "gems_large.net.mendwick.game", "coins_small.net.mendwick.game",
                                        "coins_medium.net.mendwick.game", "coins_large.net.mendwick.game", kEnergyPack,
                                        "energy_large.net.mendwick.game", "moneybox_gems.net.mendwick.game",
                                        "starter_pack.net.mendwick.game", "starter_pack_base.net.mendwick.game",
                                        "innkeeper_pass.net.mendwick.game", "pass.net.mendwick.game"}));

    // A seasonal bundle bought by its shop tag grants and stays active.
    GoodBundleController::Purchase(autumn);
    EXPECT_TRUE(Bundle("autumn").IsActive());
    EXPECT_TRUE(Bonus("autumn_flag").IsActive());

    errors.clear();
    const double gems = Held(Gems);
    GoodBundleController::Purchase("gems_small");
    GoodBundleController::Purchase("gems_big.net.mendwick.game");
    // Only gems_small is known, so the gain is 80 and the other id adds one error but no record;
    // the two records are autumn and gems_small.
    EXPECT_EQ(Held(Gems), gems + 80);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Not found good for gems_big.net.mendwick.game"), std::string::npos);
    EXPECT_EQ(Profile().GetPurchaseList().size(), 2u);
}

TEST_F(BundlesTest, PricesSuffixesAndStoreLinksFollowTheBuild) {
    Dravik::BonusBundle& pack = Bundle("energy_pack");
    EXPECT_EQ(pack.PriceText(), "0.99 $");
    pack.Price(3.5f);
    pack.PriceText("3,50 €");
    EXPECT_EQ(pack.Price(), 3.5f);
    EXPECT_EQ(pack.DefaultPrice(), 0.99f);
    EXPECT_EQ(pack.PriceText(), "3,50 €");
    // The suffix is changed after the bundles were set up, and the shop tag follows it: the tag, a
    // dot, then the suffix.
    Dravik::BundleDataBilling::Current()->CustomPaymentSuffix = "x";
    EXPECT_EQ(pack.ShopTag(), "energy_pack.x");

    Dravik::BundleDataBilling::Current()->MarketKey = "12345";
    struct Case {
        Dravik::PlatformType platform;
        const char* names;
    };
    for (const Case& c : {Case{Dravik::PlatformType::BAZAAR, "net.mendwick.game"},
                          Case{Dravik::PlatformType::AMAZON, "net.mendwick.game"},
                          Case{Dravik::PlatformType::SAMSUNG, "details?id=net.mendwick.game"},
                          Case{Dravik::PlatformType::IOS, "id12345"}}) {
        Dravik::CurrentBundle::platform(c.platform);
        const std::string link = Dravik::BundleDataBilling::StoreAppLink();
        EXPECT_NE(link.find(c.names), std::string::npos) << link;
        // The desktop opens it.
        EXPECT_TRUE(Engine::Links::IsAllowed(link)) << link;
    }
    Dravik::CurrentBundle::platform(Dravik::PlatformType::NONE);
}

TEST_F(BundlesTest, LevelsAddUpOverNamedBonusesAndOldProfilesCountTheirPurchases) {
    Dravik::Bonus& sum = Bonus("autumn_flag");
    // With its own level left out, the 5 set below does not count: the named bonuses give 1 + 2 =
    // 3, and the unknown name adds nothing.
    sum.calcSelfLevel = false;
    sum.level = 5;
    sum.calcBonusList = {"pass_speed", "pass_count", "missing"};
    Bonus("pass_speed").level = 1;
    Bonus("pass_count").level = 2;
    Bonus("pass_count").activationCount = 4;
    EXPECT_EQ(sum.Level(), 3);
    EXPECT_EQ(sum.ActivationCount(), 4);
    // The level is now taken from the activation count, 0 + 4 over the named bonuses, instead of
    // from their levels.
    sum.activationAsLevel = true;
    EXPECT_EQ(sum.Level(), 4);

    // A profile saved before bonuses had their own section: its records count one activation each.
    Dravik::SaveDictionary old;
    // Only records with st 1 count, so one of the two energy_pack entries is taken and gems_small
    // gives gems_80 its one activation. The pass has no record, so its bonus stays at 0.
    old.Set("ltv", R"({"iaps": [{"pack": "energy_pack", "st": 1}, {"pack": "energy_pack", "st": 0},
                                {"pack": "gems_small", "st": 1}]})");
    LoadAgain(old);
    EXPECT_EQ(Bonus("energy_100").activationCount, 1);
    EXPECT_EQ(Bonus("gems_80").activationCount, 1);
    EXPECT_EQ(Bonus("pass_speed").activationCount, 0);
}

TEST_F(BundlesTest, APlainBundleSavedAsRunningStillGrantsItsPurchases) {
    Dravik::SaveDictionary saved;
    // The unknown bonus, the bare number and the bundle without an id have to be passed over
    // without losing the valid entry beside them, whose count of 2 is checked below.
    saved.Set("cdt", R"({"bns": {"bs": [{"id": "gems_80", "ac": 2}, {"id": "gone"}, 7],
                                 "bds": [{"id": "gems_small", "a": true, "t": 99}, {"a": true}]}})");
    saved.Set("smeta", R"({"cdt": 1})");
    LoadAgain(saved);
    // gems_small has no period to resume, so the saved running mark is not taken over and the next
    // purchase grants its full 80 gems.
    EXPECT_FALSE(Bundle("gems_small").IsActive());
    EXPECT_EQ(Bonus("gems_80").activationCount, 2);
    const double gems = Held(Gems);
    GoodBundleController::Purchase("gems_small");
    EXPECT_EQ(Held(Gems), gems + 80);
}

TEST_F(BundlesTest, APlainBundleGrantsAtEveryPurchaseAndASubscriptionRenewsFromNow) {
    Recorder events;
    GoodBundleController::Purchase("energy_pack");
    GoodBundleController::Purchase("energy_pack");
    EXPECT_EQ(events.activated, (std::vector<std::string>{"energy_pack", "energy_pack"}));
    EXPECT_EQ(events.bought, events.activated);
    EXPECT_FALSE(Bundle("energy_pack").IsActive());

    Dravik::BonusBundle& pass = Bundle("pass");
    const int64_t start = Dravik::Clocks::time();
    GoodBundleController::Purchase("pass");
    EXPECT_EQ(pass.timer, start + 3600);
    clock.Skip(1000);
    Frame();
    GoodBundleController::Purchase("pass");
    // A renewal counts from the moment of purchase: the end is start + 4600, and the 2600 seconds
    // left of the first period are not added on top.
    EXPECT_EQ(pass.timer, start + 1000 + 3600);
    // The two packs and the first pass make three; renewing a running bundle raises no further
    // activation, and the level below stays at 1 as well.
    EXPECT_EQ(events.activated.size(), 3u);
    EXPECT_EQ(Bonus("pass_speed").level, 1);

    // That makes 3700 seconds since the start, past the first end at 3600 but short of the renewed
    // one at 4600. The later step to 4700 passes it.
    clock.Skip(2700);
    Frames(5);
    EXPECT_TRUE(pass.IsActive());
    clock.Skip(1000);
    Frames(5);
    EXPECT_FALSE(pass.IsActive());
    EXPECT_EQ(pass.timer, 0);
    EXPECT_EQ(events.ended, std::vector<std::string>{"pass"});
    EXPECT_FALSE(Bonus("pass_speed").IsActive());

    // An explicit period runs without a default length; none at all changes nothing.
    pass.subscribeTime = 0;
    GoodBundleController::Activate(pass, 0);
    EXPECT_FALSE(pass.IsActive());
    GoodBundleController::Activate(pass, 120);
    EXPECT_EQ(pass.TimeRemain(), 120);
    GoodBundleController::Deactivate(pass);
    // The second call finds the bundle already ended and raises nothing, so the total is one end
    // by time and one by hand.
    GoodBundleController::Deactivate(pass);
    EXPECT_EQ(events.ended.size(), 2u);
}

TEST_F(BundlesTest, ASubscriptionResumesOrEndsAfterARestart) {
    struct Case {
        double away;
        bool running;
    };
    for (const Case& c : {Case{600, true}, Case{4000, false}}) {
        SCOPED_TRACE(c.away);
        GoodBundleController::Purchase("pass");
        // The end is noted before the restart because a resumed period must keep it and not begin
        // a new 3600 seconds.
        const int64_t end = Bundle("pass").timer;
        Restart(c.away);
        EXPECT_EQ(Bundle("pass").IsActive(), c.running);
        EXPECT_EQ(Bonus("pass_speed").level, c.running ? 1 : 0);
        EXPECT_EQ(Bundle("pass").timer, c.running ? end : 0);
        // A resumed period still ends on time.
        clock.Skip(3600);
        // In the first case 600 + 3600 = 4200 seconds have gone by, past the end; in the second
        // the bundle was already over and has to stay so.
        Frames(5);
        EXPECT_FALSE(Bundle("pass").IsActive());
        EXPECT_EQ(Bonus("pass_speed").level, 0);
    }
}

TEST_F(BundlesTest, LoadingAgainInOneRunDoublesNothing) {
    GoodBundleController::Purchase("pass");
    GoodBundleController::Purchase("autumn");
    // Set by hand to a value that loading must clear, unlike the activation count, which comes
    // back from the profile.
    Bonus("pass_speed").wasUse = 2;
    // A second load starts from the state the first one left, which is where levels or counts
    // would add up if old values were not cleared first.
    for (int load = 0; load < 2; ++load) {
        LoadAgain();
        EXPECT_EQ(Bonus("pass_speed").level, 1);
        EXPECT_EQ(Bonus("pass_speed").activationCount, 1);
        EXPECT_EQ(Bonus("pass_count").Level(), 1);
        EXPECT_EQ(Bonus("pass_speed").wasUse, 0);
        EXPECT_EQ(Bonus("autumn_flag").level, 1);
    }
    Restart(10);
    EXPECT_EQ(Bonus("pass_count").Level(), 1);
    EXPECT_EQ(Bonus("autumn_flag").level, 1);

    // Another profile without bonuses in the same run: nothing of the first one stays.
    LoadAgain(Dravik::SaveDictionary());
    EXPECT_FALSE(Bundle("pass").IsActive());
    EXPECT_FALSE(Bundle("autumn").IsActive());
    for (const char* id : {"pass_speed", "pass_count", "autumn_flag"}) {
        EXPECT_FALSE(Bonus(id).IsActive()) << id;
        EXPECT_EQ(Bonus(id).activationCount, 0) << id;
    }
    EXPECT_TRUE(Profile().GetPurchaseList().empty());
}

TEST_F(BundlesTest, AnObserverShowsItsBonusStateFromTheStart) {
    // The node is inactive while the component gets its fields, so the observer first wakes with
    // the bonus name and the inversion already set. Turning the node on then lets the observer
    // decide, which may turn it off again at once.
    auto observe = [this](const char* name, bool inverted) {
        Engine::Node* node = scene->CreateRoot(name);
        node->SetActive(false);
        auto* observer = node->AddComponent<Dravik::BonusObserver>();
        observer->_bonus = "pass_speed";
        observer->inverted = inverted;
        node->SetActive(true);
        return node;
    };
    Engine::Node* plain = observe("Plain", false);
    Engine::Node* inverted = observe("Inverted", true);
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_TRUE(inverted->ActiveSelf());
    // No frame runs between the purchase and the checks, so the observers have to react to the
    // bonus change itself, even the one whose node is off.
    GoodBundleController::Purchase("pass");
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_FALSE(inverted->ActiveSelf());
}

/// A store that renews what the test says, and sells from another thread.
class TestStore final : public Engine::PaymentService {
public:
    // Joining before returning means the sale has been reported when Buy ends, yet from a foreign
    // thread, so the test does not depend on timing.
    void Buy(const std::string& productId) override {
        std::thread seller([this, productId] { Complete(productId); });
        seller.join();
    }
    bool WillRenew(const std::string&) const override { return renews; }
    bool renews = false;
};

TEST_F(BundlesTest, TheStoreSellsFromAnyThreadAndSaysWhetherAPeriodRenews) {
    auto store = std::make_shared<TestStore>();
    Engine::PaymentService::Use(store);
    Dravik::BundleShop::Init();
    const double gems = Held(Gems);
    Dravik::BundleShop::Buy(Bundle("gems_small"));
    // The sale is already reported but is applied on a frame, so the balance has not moved yet.
    EXPECT_EQ(Held(Gems), gems);
    Frame();
    EXPECT_EQ(Held(Gems), gems + 80);

    Dravik::BonusBundle& pass = Bundle("pass");
    // An inactive bundle answers false even though the store would not renew it; the store's
    // answer shows only once a period runs.
    EXPECT_FALSE(Dravik::BundlesController::NextPeriodUnavailableForBundle(&pass));
    Dravik::BundleShop::Buy(pass);
    Frame();
    ASSERT_TRUE(pass.IsActive());
    EXPECT_TRUE(Dravik::BundlesController::NextPeriodUnavailableForBundle(&pass));
    store->renews = true;
    EXPECT_FALSE(Dravik::BundlesController::NextPeriodUnavailableForBundle(&pass));
    Engine::PaymentService::Use(nullptr);
    Engine::LocalPaymentService::SetConfirm(nullptr);
}

TEST_F(BundlesTest, TheStandInStoreSellsOnlyWhatThePlayerConfirmsAsATestPurchase) {
    Engine::PaymentService::Use(nullptr);
    Dravik::BundleShop::Init();
    std::vector<std::string> messages, buttons;
    Dravik::Messages::ResultCallback answer;
    const Engine::Key asked("store question");
    // The handler keeps the callback instead of calling it, so the test can look at the state
    // before the player answers. It writes to locals by reference and is therefore removed by its
    // key at the end.
    Dravik::Messages::OnDialogRequested.Add(
        asked, [&](const std::string&, const Dravik::Messages::ResultCallback& onResult, const std::string& message,
                   const Dravik::Messages::Icons&, bool, const std::vector<std::string>& texts) {
            messages.push_back(message);
            buttons = texts;
            answer = onResult;
        });
    // The second button cancels, a close answers -1, and only the first one buys.
    const struct {
        int32_t pressed;
        double granted;
    } cases[] = {{1, 0}, {-1, 0}, {0, 80}};
    for (const auto& each : cases) {
        const double gems = Held(Gems);
        messages.clear();
        answer = nullptr;
        Dravik::BundleShop::Buy(Bundle("gems_small"));
        Frame();
        // Also guards the call to answer below, which stays empty until a dialog has been
        // requested.
        ASSERT_EQ(messages.size(), 1u) << each.pressed;
        EXPECT_NE(messages[0].find("80"), std::string::npos) << "names what it sells: " << messages[0];
        EXPECT_NE(messages[0].find("1.99 $"), std::string::npos) << "and the price: " << messages[0];
        EXPECT_EQ(buttons.size(), 2u);
        EXPECT_EQ(Held(Gems), gems) << "nothing before the answer";
        answer(each.pressed);
        Frame();
        EXPECT_EQ(Held(Gems), gems + each.granted) << each.pressed;
    }
    Dravik::Messages::OnDialogRequested.RemoveAll(asked);
    Engine::LocalPaymentService::SetConfirm(nullptr);
}

}  // namespace
}  // namespace BillingTesting

namespace BillingTesting {
namespace {

/// Energy whose maximum grows by 50 while the subscription's bonus runs.
class RenewableBonusTest : public BillingFixture {
protected:
    void BeforePlayer() override {
        BillingFixture::BeforePlayer();
        auto* manager = scene->CreateRoot("Economy")->AddComponent<Dravik::RenewableItemManager>();
        auto energy = std::make_shared<Dravik::RenewableItem>();
        energy->item = Energy;
        // With B at 0 the maximum is 100 and with B at 1 it is 150; the level of the bonus named
        // below supplies it.
        energy->maxCount.SetFormula("100 + 50 * B");
        energy->startCount.SetFormula("100");
        manager->items = {energy};
        manager->renewableBonus = "pass_speed";
    }
    double Maximum() { return Dravik::RenewableItemBase::GetItemInfo(Energy)->MaxCount(); }
};

TEST_F(RenewableBonusTest, ARunningBundleReachesTheRegeneratingItemsFormulas) {
    EXPECT_EQ(Maximum(), 100);
    GoodBundleController::Purchase("pass");
    Frame();
    EXPECT_EQ(Maximum(), 150);
    Restart(600);
    EXPECT_EQ(Maximum(), 150);
    clock.Skip(3600);
    Frames(5);
    EXPECT_EQ(Maximum(), 100);
}

}  // namespace
}  // namespace BillingTesting
