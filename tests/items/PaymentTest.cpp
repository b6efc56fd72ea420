/*
 * Follows a payment through its possible ends: taken at once, declined with a request for the
 * bank, or held pending until a dialog is confirmed or the items arrive. The fixture listens to
 * the two static events of Payment in place of the real windows, keeps the dialog's callbacks and
 * lets the test answer when it wants. The player starts with 100 coins and 10 gems, on which the
 * numbers below rest.
 */
#include "items/payment/Payment.h"

#include "PlayerItemsFixture.h"

namespace Dravik {
namespace {

class PaymentTest : public ItemsTesting::PlayerItemsFixture {
protected:
    // The handlers capture this fixture and sit on static events, so TearDown has to remove them
    // before the base class takes the scene apart.
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        Payment::OnBankWindowRequestedFull.Add(
            Engine::Key("t"), [this](int32_t id, double count, Engine::Node*) { bank.emplace_back(id, count); });
        Payment::OnConfirmationRequested.Add(
            Engine::Key("t"), [this](const std::vector<Item>& missing, Payment::Callback yes, Payment::Callback no,
                                     const Item& price, const PaymentTag&) {
                asked = missing;
                gemPrice = price.Count();
                confirm = std::move(yes);
                refuse = std::move(no);
            });
    }
    void TearDown() override {
        Payment::OnBankWindowRequestedFull.RemoveAll(Engine::Key("t"));
        Payment::OnConfirmationRequested.RemoveAll(Engine::Key("t"));
        PlayerItemsFixture::TearDown();
    }
    void Pay(std::vector<Item> price) {
        Payment::Pay(
            price, [this] { ++accepted; }, [this] { ++declined; }, nullptr, PaymentTag("craft"));
    }

    std::vector<Item> bank;
    std::vector<Item> asked;
    double gemPrice = 0;
    // Filled when a confirmation is requested; calling them before that would call an empty
    // function.
    Payment::Callback confirm, refuse;
    int accepted = 0, declined = 0;
};

TEST_F(PaymentTest, WhatIsHeldIsTakenAtOnce) {
    // An empty price counts as paid.
    Pay({});
    EXPECT_EQ(accepted, 1);
    Pay({Item(Coins, 40)});
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(items->ItemCount(Coins), 60);
}

TEST_F(PaymentTest, AMissingCurrencyOpensTheBank) {
    // Coins are summed to 160, and 100 are held, so the bank is asked for 60. Wood is missing as
    // well, but a missing currency ends the payment without a dialog and nothing is taken.
    Pay({Item(Coins, 100), Item(Wood, 1), Item(Coins, 60)});
    EXPECT_EQ(declined, 1);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].id(), Coins);
    EXPECT_EQ(bank[0].Count(), 60);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(items->ItemCount(Coins), 100);
}

TEST_F(PaymentTest, AShortageIsBoughtForGemsAfterTheDialog) {
    // With 4 of 10 wood held, the dialog lists the missing 6. Its price has to stay within the 10
    // gems held for the confirmation to go through.
    items->AddItem(Wood, 4);
    std::vector<std::string> events;
    Payment::OnSuccessfulPayment.Add(Engine::Key("t"), [&](const std::string& tag, const Item& price) {
        events.push_back(fmt::format("{} {}", tag, price.Count()));
    });
    Pay({Item(Coins, 50), Item(Wood, 10)});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Count(), 6);
    EXPECT_GT(gemPrice, 0);
    EXPECT_LE(gemPrice, 10);
    EXPECT_TRUE(Payment::HasPending());
    confirm();
    // The handler refers to the local event list, so it must not stay on the static event.
    Payment::OnSuccessfulPayment.RemoveAll(Engine::Key("t"));
    EXPECT_EQ(accepted, 1);
    // The held part of the price is taken along with the gems: 50 coins and the 4 wood.
    EXPECT_EQ(items->ItemCount(Coins), 50);
    EXPECT_EQ(items->ItemCount(Wood), 0);
    EXPECT_EQ(items->ItemCount(Gems), 10 - gemPrice);
    EXPECT_EQ(events, std::vector<std::string>{fmt::format("craft {}", gemPrice)});
    EXPECT_TRUE(Payment::DidPaid());
    // DidPaid() is a short-lived mark, still set right after the payment and gone 0.7 seconds
    // later.
    RunFor(0.7);
    EXPECT_FALSE(Payment::DidPaid());
}

TEST_F(PaymentTest, APendingPaymentCompletesOnceTheItemsArrive) {
    Pay({Item(Wood, 6)});
    EXPECT_TRUE(Payment::HasPending());
    // Adding the missing wood settles the payment inside this call: the 6 are taken again, and no
    // gems are spent.
    items->AddItem(Wood, 6);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(items->ItemCount(Wood), 0);
    EXPECT_EQ(items->ItemCount(Gems), 10);
    EXPECT_FALSE(Payment::HasPending());
}

TEST_F(PaymentTest, NotEnoughGemsAtConfirmationOpensTheBankForGems) {
    // Without gems the dialog still opens; the shortage shows only on confirming. The bank is then
    // asked for the full gem price, as none are held.
    items->RemoveItem(Gems, 10);
    Pay({Item(Wood, 6)});
    confirm();
    EXPECT_EQ(declined, 1);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].id(), Gems);
    EXPECT_EQ(bank[0].Count(), gemPrice);
}

TEST_F(PaymentTest, InterceptorsAreAskedByPriority) {
    // Hides the fixture's member of the same name; here it records the order of the interceptors.
    std::vector<std::string> asked;
    Payment::AddBankInterceptor(
        Engine::Key("normal"),
        [&](int32_t, double, Engine::Node*) {
            asked.push_back("normal");
            return false;
        },
        Delay::Priority::Normal);
    Payment::AddBankInterceptor(Engine::Key("broken"), nullptr, Delay::Priority::Maximum);
    Payment::AddBankInterceptor(
        Engine::Key("high"),
        [&](int32_t, double, Engine::Node*) {
            asked.push_back("high");
            // Returning true handles the request. On the first request the list has 1 entry, so
            // normal is asked next and the bank event follows. On the second it has 3, so high
            // handles it and neither is reached.
            return asked.size() > 2;
        },
        Delay::Priority::High);
    Payment::ShowBank(Gems, 1);
    Payment::ShowBank(Gems, 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"high", "normal", "high"}));
    EXPECT_EQ(bank.size(), 1u);  // the second request was handled
    // These lambdas refer to the local list and have to be removed before it goes out of scope.
    Payment::RemoveBankInterceptor(Engine::Key("normal"));
    Payment::RemoveBankInterceptor(Engine::Key("high"));
    errors.clear();
    // A blank prefix leaves the tag bare, while "video" is put in front with an underscore.
    EXPECT_EQ(PaymentTag("storage").GetTag(" "), "storage");
    EXPECT_EQ(PaymentTag("storage").GetTag("video"), "video_storage");
}

}  // namespace
}  // namespace Dravik
