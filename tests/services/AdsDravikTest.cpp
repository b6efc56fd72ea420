#include "services/ads/AdsDravik.h"

#include <thread>

#include "AdsFixture.h"

namespace AdsTesting {
namespace {

class AdsDravikTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        AdsDravik::OnVideoError.Add(Engine::Key("test"),
                                    [this](std::string code, std::string) { videoErrors.push_back(code); });
        AdsDravik::OnVideoPaid.Add(Engine::Key("test"), [this](AdInfo info) { paid.push_back(info); });
    }
    /// Lets the screen count down and closes it after `seconds`.
    void WatchFor(double seconds) {
        RunFor(seconds);
        ASSERT_NE(Screen(), nullptr);
        Screen()->Close();
        RunFor(0.3);
    }

    std::vector<std::string> videoErrors;
    std::vector<AdInfo> paid;
};

TEST_F(AdsDravikTest, AWatchedVideoRewardsExactlyOnceAndRestoresTheSound) {
    StartAds();
    ASSERT_TRUE(AdsDravik::RewardVideoReady("energy"));
    Request("energy");
    EXPECT_EQ(Effects(), 0);
    WatchFor(3.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
    EXPECT_EQ(AdsDravik::GetLeftCount("chest"), 3);  // a quota tag leaves the pool alone
    EXPECT_EQ(Effects(), 1);
    // The close after the reward is the service's second report of the same show.
    EXPECT_EQ(videoErrors, std::vector<std::string>{"double_call"});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Source, TestAdMediation::network);
    EXPECT_EQ(paid[0].Type, "video");
    EXPECT_EQ(paid[0].Placement, "energy");
    EXPECT_EQ(ads->totalViews(), 1);

    // The pool pays for a tag without a quota; the next video is loaded meanwhile.
    RunFor(1);
    Request("chest");
    WatchFor(3.5);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(AdsDravik::GetLeftCount("chest"), 2);

    // A caller that wants no answer still gets its sound back.
    RunFor(1);
    AdsDravik::ShowRewardVideo(nullptr, "chest");
    EXPECT_EQ(Effects(), 0);
    WatchFor(1);
    EXPECT_EQ(Effects(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AdsDravikTest, SkippedOrFailedVideosAnswerFalseSpendNothingAndRestoreTheSound) {
    struct Case {
        const char* name;
        bool failDisplay;
        double closeAfter;
    };
    for (const Case& c : {Case{"closed early", false, 1.5}, Case{"display fails", true, 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        answers.clear();
        paid.clear();
        videoErrors.clear();
        SetUp();
        StartAds();
        if (c.failDisplay) sdk->failingDisplays.insert(Engine::AdFormat::Rewarded);
        Request("energy");
        if (c.failDisplay) {
            EXPECT_EQ(Screen(), nullptr);
            RunFor(0.3);
        } else {
            WatchFor(c.closeAfter);
        }
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 3);
        EXPECT_EQ(Effects(), 1);
        EXPECT_TRUE(paid.empty());
        EXPECT_TRUE(videoErrors.empty());
        // A failed show still counts as a view, and the source loads again.
        EXPECT_EQ(ads->totalViews(), 1);
        sdk->failingDisplays.clear();
        RunFor(2);
        EXPECT_TRUE(AdsDravik::videoLoaded());
    }
}

TEST_F(AdsDravikTest, AReplacedRequestIsAnsweredFalseWithoutSpending) {
    // A second unit of the same network, so that a video is still ready while the first one plays.
    auto* bundleAds = BundleManager::GetData<BundleDataAds>();
    ASSERT_NE(bundleAds, nullptr);
    AdPlacementData second = bundleAds->VideoAdPlacements.front();
    second.placementID = "second_unit";
    bundleAds->VideoAdPlacements.push_back(second);
    StartAds();
    RunFor(2);
    ASSERT_EQ(ads->VideoSources().size(), 2u);
    ASSERT_TRUE(ads->VideoSources()[1]->IsReady());

    std::vector<bool> first;
    AdsDravik::ShowRewardVideo([&first](bool rewarded) { first.push_back(rewarded); }, "energy");
    Request("energy");
    RunFor(0.2);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Effects(), 0);
    WatchFor(3.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
    EXPECT_EQ(Effects(), 1);
}

TEST_F(AdsDravikTest, ReportsFromAnotherThreadAreHandledOnTheMainThread) {
    sdk->reportFromThread = true;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> onMain;
    AdsDravik::OnVideoReady.Add(Engine::Key("test"), [&] { onMain.push_back(std::this_thread::get_id() == main); });
    AdsDravik::OnVideoPaid.Add(Engine::Key("test2"),
                               [&](AdInfo) { onMain.push_back(std::this_thread::get_id() == main); });
    AdsDravik::OnVideoShown.Add(Engine::Key("test"), [&](bool, std::string, std::string) {
        onMain.push_back(std::this_thread::get_id() == main);
    });
    StartAds();
    ASSERT_TRUE(AdsDravik::RewardVideoReady("energy"));
    Request("energy");
    WatchFor(3.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
    ASSERT_GE(onMain.size(), 3u);
    for (bool here : onMain) EXPECT_TRUE(here);

    // An early close that arrives from the other thread is still a failed show.
    RunFor(1);
    Request("energy");
    WatchFor(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Effects(), 1);
}

TEST_F(AdsDravikTest, WithoutAReadyVideoTheLoadedInterstitialStandsInAndSpendsTheBudget) {
    auto* bundleAds = BundleManager::GetData<BundleDataAds>();
    ASSERT_NE(bundleAds, nullptr);
    AdPlacementData inter = bundleAds->VideoAdPlacements.front();
    inter.placementID = "test_interstitial";
    bundleAds->InterstitialAdPlacements = {inter};
    sdk->failingLoads.insert(Engine::AdFormat::Rewarded);
    StartAds();
    RunFor(2);  // the failing video loads take turns with it in the queue
    ASSERT_FALSE(AdsDravik::videoLoaded());
    ASSERT_TRUE(InterstitialsDravik::AdLoaded());
    ASSERT_TRUE(AdsDravik::RewardVideoReady("energy"));
    const int64_t before = InterstitialsDravik::nextShow;
    Request("energy");
    WatchFor(3.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
    // A rewarded show starts no cooldown of its own, only the floor after a video.
    EXPECT_EQ(InterstitialsDravik::nextShow, std::max(before, Clocks::time() + inters->afterVideoCooldown));
    EXPECT_EQ(Effects(), 1);
}

TEST_F(AdsDravikTest, SkipRulesAndLevelsDecideWithoutAVideo) {
    sdk->failingLoads.insert(Engine::AdFormat::Rewarded);
    StartAds();
    ads->minLevel = 10;
    EXPECT_FALSE(AdsDravik::RewardVideoReady("energy"));
    bool allow = true;
    AdsDravik::AllowSkipVideos.Add(Engine::Key("test"), [&allow](bool& isAllowed, std::string) { isAllowed = allow; });
    EXPECT_FALSE(AdsDravik::RewardVideoReady("energy"));  // a skip rule does not help below the level
    ads->minLevel = 0;
    EXPECT_TRUE(AdsDravik::RewardVideoReady("energy"));
    Request("energy");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 3);
    allow = false;
    EXPECT_FALSE(AdsDravik::RewardVideoReady("energy"));
    EXPECT_EQ(AdsDravik::GetLeftCount("gallery"), AdsDravik::AdTagSettings::kUnlimited);
}

TEST_F(AdsDravikTest, TheSpendingProfilePicksTheFirstMatchingOverride) {
    StartAds();
    PlayerValue* value = PlayerValue::Current();
    ASSERT_NE(value, nullptr);
    AdsDravik::FilteredAdSettings spenders;
    spenders.spendingMask = static_cast<int32_t>(PlayerValue::SpendingType::WillSpend);
    spenders.stayingMask = static_cast<int32_t>(PlayerValue::StayingType::Unknown);
    spenders.poolSizeExp.SetFormula("8");
    AdsDravik::FilteredAdSettings everyone = spenders;
    everyone.spendingMask = 15;
    everyone.unlimited = true;
    ads->filteredSettings = {spenders, everyone};
    EXPECT_TRUE(ads->UnlimitedAds());
    value->willPay = PlayerValue::SpendingType::WillSpend;
    EXPECT_FALSE(ads->UnlimitedAds());
    EXPECT_EQ(AdsDravik::GetPoolSize("chest"), 8);
    // Without a cooldown formula of its own the override refills at once.
    EXPECT_EQ(AdsDravik::GetLeftCount("chest"), 8);
    value->willStay = PlayerValue::StayingType::WillStay;
    EXPECT_EQ(AdsDravik::GetPoolSize("chest"), 3);
}

}  // namespace
}  // namespace AdsTesting
