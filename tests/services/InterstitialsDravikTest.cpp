#include "services/ads/InterstitialsDravik.h"

#include "AdsFixture.h"
#include "gui/windows/WindowBase.h"

namespace AdsTesting {
namespace {

class InterstitialsDravikTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        auto* bundleAds = BundleManager::GetData<BundleDataAds>();
        ASSERT_NE(bundleAds, nullptr);
        AdPlacementData inter = bundleAds->VideoAdPlacements.front();
        inter.placementID = "test_interstitial";
        bundleAds->InterstitialAdPlacements = {inter};
        InterstitialsDravik::OnInterShown = [this](bool isOK, const std::string& type, const std::string&) {
            shown.push_back(std::to_string(isOK) + " " + type);
        };
    }
    /// The managers with interstitials switched on.
    void Start() {
        StartAds();
        inters->disabled = false;
        RunFor(2);
    }
    void WatchInterstitial() {
        ASSERT_TRUE(InterstitialsDravik::IsInterstitialAdReady());
        InterstitialsDravik::ShowInterstitial("UIShop");
        RunFor(3.5);
        ASSERT_NE(Screen(), nullptr);
        Screen()->Close();
        RunFor(0.3);
    }

    std::vector<std::string> shown;
};

TEST_F(InterstitialsDravikTest, CooldownsHoldInterstitialsBack) {
    Start();
    // A new profile waits 1,800 seconds for its first interstitial.
    EXPECT_GE(InterstitialsDravik::nextShow, Clocks::time() + 1790);
    EXPECT_FALSE(InterstitialsDravik::IsInterstitialAdReady());
    clock.Skip(1800);
    Frame();
    WatchInterstitial();
    EXPECT_EQ(shown, std::vector<std::string>{"1 interstitial"});
    EXPECT_NEAR(static_cast<double>(InterstitialsDravik::nextShow - Clocks::time()), 7200, 1);
    EXPECT_TRUE(InterstitialsDravik::lastWindow.empty());

    // A load never lets the next one come within 180 seconds, whatever "next" says.
    InterstitialsDravik::nextShow = 0;
    player->Save(false);
    player->Load();
    for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    EXPECT_GE(InterstitialsDravik::nextShow, Clocks::time() + 179);
    clock.Skip(200);
    Frame();
    RunFor(2);
    // A watched rewarded video holds them back for another 180 seconds.
    Request("energy");
    RunFor(3.5);
    Screen()->Close();
    RunFor(0.3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_GE(InterstitialsDravik::nextShow, Clocks::time() + 179);
    EXPECT_FALSE(InterstitialsDravik::IsInterstitialAdReady());
}

TEST_F(InterstitialsDravikTest, AFailedDisplayAnswersARewardedRequest) {
    sdk->failingLoads.insert(Engine::AdFormat::Rewarded);
    sdk->failingDisplays.insert(Engine::AdFormat::Interstitial);
    Start();
    ASSERT_TRUE(InterstitialsDravik::AdLoaded());
    Request("energy");
    RunFor(0.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 3);
    EXPECT_EQ(Effects(), 1);
    EXPECT_TRUE(shown.empty());
}

// Both kinds of source, video and interstitial.
TEST_F(InterstitialsDravikTest, AClockSetBackDoesNotHoldAFailedSourceAsLoading) {
    sdk->failingLoads = {Engine::AdFormat::Rewarded, Engine::AdFormat::Interstitial};
    Start();
    ASSERT_FALSE(ads->VideoSources().empty());
    ASSERT_FALSE(inters->InterstitialSources().empty());
    const std::vector<AdBase*> sources{ads->VideoSources().front().Get(), inters->InterstitialSources().front().Get()};
    for (AdBase* source : sources) EXPECT_TRUE(source->IsLoading()) << source->ProviderName();
    // Set back two hours, the last failure lies in the clock's future: the source may load again at once.
    clock.Skip(-2 * 3600);
    Frame();
    for (AdBase* source : sources) EXPECT_FALSE(source->IsLoading()) << source->ProviderName();
}

}  // namespace
}  // namespace AdsTesting
