// The gift for an interstitial advertisement: granted at once, told in a dialog once no window is open.
#include <gtest/gtest.h>

#include "../billing/BillingFixture.h"
#include "economy/bank/InterstitialReward.h"
#include "gui/requests/GUIController.h"
#include "services/ads/InterstitialsDravik.h"

namespace Dravik {
namespace {

class InterstitialRewardTest : public BillingTesting::BillingFixture {
protected:
    void SetUp() override {
        BillingFixture::SetUp();
        // Stores the number of entries of each dialog's list, with 0 for a missing list.
        GUIController::CallDialog.Add(
            kCatcher, [this](std::shared_ptr<DialogList> list, const std::string&, GUIController::Callback,
                             GUIController::Callback) { dialogs.push_back(list ? list->size() : 0); });
    }
    // The handler captures this fixture, so it is removed before the base takes the rest down.
    void TearDown() override {
        GUIController::CallDialog.RemoveAll(kCatcher);
        BillingFixture::TearDown();
    }
    // The items are set before the frame runs, so the component has its gifts by the time its
    // first frame is over.
    InterstitialReward& Gift(std::vector<Item> items) {
        auto* gift = scene->CreateRoot("Gift")->AddComponent<InterstitialReward>();
        gift->rewardItems = std::move(items);
        Frame();
        return *gift;
    }

    static inline const Engine::Key kCatcher{"InterstitialRewardTest"};
    std::vector<size_t> dialogs;
};

TEST_F(InterstitialRewardTest, AShownInterstitialGrantsAtOnceAndTellsInADialogAndOneNotShownDoesNothing) {
    Gift({Item(Gems, 3)});
    const double gems = items->ItemCount(Gems);
    // The callback must have been set before it can be called directly below.
    ASSERT_TRUE(InterstitialsDravik::OnInterShown);

    // Run first, with the same gift alive, so the unchanged balance shows that the flag decides.
    InterstitialsDravik::OnInterShown(false, "inter", "test");
    RunFor(1);
    EXPECT_EQ(items->ItemCount(Gems), gems);
    EXPECT_TRUE(dialogs.empty());

    InterstitialsDravik::OnInterShown(true, "inter", "test");
    EXPECT_EQ(items->ItemCount(Gems), gems + 3) << "the gems arrive at once";
    RunFor(1);
    // The braces make a vector with one element of value 2, meaning one dialog with two entries.
    EXPECT_EQ(dialogs, std::vector<size_t>{2}) << "the list of gifts and the button";
}

}  // namespace
}  // namespace Dravik
