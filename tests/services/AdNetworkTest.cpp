// The network layer: networks started once, sources waiting for their network, and the one spaced load queue.
#include "AdsFixture.h"
#include "services/ads/networks/AdNetwork.h"
#include "services/ads/networks/AppLovinMAX.h"

namespace AdsTesting {
namespace {

/// A service that starts only when told and records each load after its start with its time; like a real one, it
/// ignores loads before.
class RecordingMediation final : public Engine::AdMediation {
public:
    void Initialize(std::string key, std::function<void()> onInitialized) override {
        keys.push_back(std::move(key));
        started = std::move(onInitialized);
    }
    bool IsInitialized() const override { return !started; }
    std::string Version() const override { return "test"; }
    void Load(Engine::AdFormat, const std::string& adUnit) override {
        if (IsInitialized()) loads.emplace_back(adUnit, clock->RealSeconds());
    }
    bool IsReady(Engine::AdFormat, const std::string&) const override { return false; }
    void Show(Engine::AdFormat, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, const std::string&, uint32_t) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    std::string BannerNetwork(const std::string&) const override { return {}; }
    bool IsTablet() const override { return false; }

    void Start() {
        auto done = std::move(started);
        started = nullptr;
        done();
    }

    std::vector<std::string> keys;
    std::function<void()> started;
    const Engine::SteppedClock* clock = nullptr;
    std::vector<std::pair<std::string, double>> loads;
};

class AdNetworkTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        service = std::make_shared<RecordingMediation>();
        service->clock = &clock;
        Engine::AdMediation::SetCurrent(service);
        auto* bundleAds = BundleManager::GetData<BundleDataAds>();
        ASSERT_NE(bundleAds, nullptr);
        AdPlacementData second = bundleAds->VideoAdPlacements.front();
        second.placementID = "second_unit";
        AdPlacementData stranger = second;
        stranger.wrapperType = TypeSerialized(&AdsDravik::StaticType());
        stranger.placementID = "not_a_network";
        bundleAds->VideoAdPlacements.push_back(second);
        bundleAds->VideoAdPlacements.push_back(stranger);
        // Only the videos' loads are counted here: the build's advert between plays stays out.
        bundleAds->InterstitialAdPlacements.clear();
    }
    std::shared_ptr<RecordingMediation> service;
};

TEST_F(AdNetworkTest, OneStartPerNetworkSourcesWaitForItAndLoadsAreSpaced) {
    StartAds();
    // Two placements of one network start it once; the placement of a class that is no network is skipped.
    EXPECT_EQ(service->keys, std::vector<std::string>{"mendwick-test-key"});
    EXPECT_EQ(ads->VideoSources().size(), 2u);
    AdNetwork* network = AdNetworkManager::GetNetwork(&AppLovinMAX::StaticType());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(AdNetworkManager::InitNetwork(&AppLovinMAX::StaticType(), "other"), network);
    EXPECT_EQ(AdNetworkManager::InitNetwork(&AdsDravik::StaticType(), "key"), nullptr);
    // Once the service has started, each source queues its first load; queued twice, a source loads once.
    service->Start();
    ads->VideoSources()[0]->EnqueueLoad();
    RunFor(4);
    ASSERT_EQ(service->loads.size(), 2u);
    EXPECT_EQ(service->loads[0].first, "mendwick_rewarded");
    EXPECT_EQ(service->loads[1].first, "second_unit");
    // Loads start at most once per 1.5 seconds across all sources.
    EXPECT_GE(service->loads[1].second - service->loads[0].second, 1.5 - 1e-6);
}

}  // namespace
}  // namespace AdsTesting
