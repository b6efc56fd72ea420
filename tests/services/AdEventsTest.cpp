/*
 * Checks how advert events turn into statistics lines and into progress towards a goal. The first
 * test raises the static video and interstitial events by hand, with no advert shown, and compares
 * what the recorder collected. The second drives a view-counting condition through load, counting,
 * saving and reset with the same video event. Because those events are static, the fixture resets
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "../statistics/EventsRecorder.h"
#include "base/Describe.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsDravik.h"
#include "services/ads/ConditionViewAds.h"
#include "services/ads/InterstitialsDravik.h"
#include "statistics/Statistics.h"

namespace Dravik {
namespace {

class AdEventsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Statistics::ResetStatics();
        AdsDravik::ResetStatics();
        InterstitialsDravik::ResetStatics();
        Engine::Node* node = scene->CreateRoot("Statistics");
        // The node stays inactive until the handles are set, so Statistics already has its
        // recorder when the node is activated.
        node->SetActive(false);
        recorder = node->AddComponent<EventsRecorder>();
        recorder->supportedTags = {"AD", "REVENUE", "EVENT"};
        node->AddComponent<Statistics>()->handles = {Engine::Ref<StatisticsHandle>(recorder)};
        node->SetActive(true);
    }
    void TearDown() override {
        CoreFixture::TearDown();
        AdsDravik::ResetStatics();
        InterstitialsDravik::ResetStatics();
        Statistics::ResetStatics();
    }
    EventsRecorder* recorder = nullptr;
};

TEST_F(AdEventsTest, ReportsWatchedAdsTheirRevenueAndTheirTotals) {
    AdEvents::SubscribeEvents();
    AdEvents::SubscribeEvents();  // a second subscription replaces the first
    AdsDravik::OnVideoShown.Raise(true, "energy", "Test Network");
    // Not watched, so it adds no line: two raises for "energy" give one "AD,energy" entry.
    AdsDravik::OnVideoShown.Raise(false, "energy", "Test Network");
    InterstitialsDravik::OnInterShown(true, InterstitialsDravik::interstitialEventTag, "Test Network");
    InterstitialsDravik::OnInterShown(false, InterstitialsDravik::interstitialEventTag, "Test Network");
    AdsDravik::OnTotalAdsWatched.Raise(5);
    // The placement ends up as ad_format and the kind of advert as ad_type, so "energy" and
    // "video" look swapped in the expected line.
    AdsDravik::OnVideoPaid.Raise(AdInfo{"max", "Test Network", 0.0123, "USD", "video", "energy"});
    InterstitialsDravik::OnInterPaid(AdInfo{"max", "Test Network", 2, "USD", "inter", "shop"});
    // Whole-list equality also checks the order and that nothing was reported twice after the
    // double subscription.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{
                  "AD,energy,Test Network", "AD,interstitial,Test Network", "EVENT,AD5",
                  "REVENUE,ad_platform=max,ad_source=Test Network,ad_format=energy,ad_type=video,value=0.0123,"
                  "currency=USD",
                  "REVENUE,ad_platform=max,ad_source=Test Network,ad_format=shop,ad_type=inter,value=2,currency=USD"}));
}

TEST_F(AdEventsTest, ViewAdsCountsWatchedVideosTowardsItsTarget) {
    ConditionViewAds done;
    done.watchAdsCount = 3;
    // The saved 3 already meets the target of 3, so no event is needed after Init.
    const auto saved = Engine::JsonObject{{"watched_ads", 3}};
    done.Deserialize(&saved);
    done.Init();
    EXPECT_TRUE(done.IsTrue()) << "enough were watched before";

    ConditionViewAds counting;
    counting.watchAdsCount = 2;
    const Engine::JsonObject empty;
    counting.Deserialize(&empty);
    counting.Init();
    EXPECT_FALSE(counting.IsTrue());
    AdsDravik::OnVideoShown.Raise(false, "energy", "n");
    // The tag doesn't matter here: "chest" counts as "energy" does, while the unwatched video
    // before it leaves the count at 0.
    AdsDravik::OnVideoShown.Raise(true, "chest", "n");
    EXPECT_EQ(counting.CurrentValue(), 1);
    EXPECT_EQ(counting.Serialize()->Find("watched_ads")->AsInt(), 1);
    AdsDravik::OnVideoShown.Raise(true, "energy", "n");
    EXPECT_TRUE(counting.IsTrue());
    AdsDravik::OnVideoShown.Raise(true, "energy", "n");
    EXPECT_EQ(counting.watchedCount, 2) << "nothing counts once it is met";
    counting.DeInit();

    counting.ResetCondition();
    ConditionViewAds again;
    again.watchAdsCount = 2;
    // Saved after the reset, so the new condition starts from 0 of 2 instead of the earlier 2.
    const auto reset = *counting.Serialize();
    again.Deserialize(&reset);
    again.Init();
    EXPECT_FALSE(again.IsTrue());
    EXPECT_EQ(again.CurrentValue(), 0);
    again.DeInit();
}

}  // namespace
}  // namespace Dravik
