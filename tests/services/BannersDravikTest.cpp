/*
 * Checks when banners appear and how the panel beneath makes room for them. The fixture builds a
 * canvas with a panel that carries the banner space, and adds a manager that has no ad source
 * until a test gives it one. Showing a banner then sets the time of the next one and shrinks the
 * panel until the banner's time is over.
 */
#include "services/ads/BannersDravik.h"

#include "AdsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/UIBannerSpace.h"
#include "services/ads/networks/AppLovinBanners.h"

namespace AdsTesting {
namespace {

class BannersDravikTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Engine::Node* root = scene->CreateRoot("Interface");
        canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::RectTransform>();
        Engine::Node* panel = root->AddChild("Panel");
        // The panel stays off until its canvas is set, so the banner space does not wake without
        // one.
        panel->SetActive(false);
        rect = panel->AddComponent<Engine::RectTransform>();
        panel->AddComponent<UIBannerSpace>()->canvas = canvas;
        panel->SetActive(true);
        banners = scene->CreateRoot("Banners")->AddComponent<BannersDravik>();
        Frame();
    }
    BannersDravik* banners = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* rect = nullptr;
};

TEST_F(BannersDravikTest, WithoutSourcesNothingShowsAndThePanelKeepsItsSize) {
    const Engine::Vec2 size = rect->SizeDelta();
    BannersDravik::ShowBanner();
    banners->LoadAds();
    RunFor(2);
    EXPECT_EQ(rect->SizeDelta(), size);
    // Without a source the request does not start the wait for the next banner.
    EXPECT_EQ(BannersDravik::nextShow, 0);
}

TEST_F(BannersDravikTest, ABannerShowsForItsTimeAndPausesBeforeTheNext) {
    auto* source = banners->GetNode().AddComponent<AppLovinBanners>();
    banners->AddSource(source);
    static_cast<AdBase*>(source)->Init(BundleManager::GetData<BundleDataAds>()->VideoAdPlacements.front());
    const int64_t shownAt = Clocks::time();
    BannersDravik::ShowBanner();
    EXPECT_EQ(BannersDravik::nextShow, shownAt + 130);
    RunFor(0.2);
    // The top 50 units of the panel are given up.
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, -50 / canvas->ScaleFactor());
    // About 121 seconds after the start the banner is gone and the panel has its full size, still
    // before the next show at 130.
    RunFor(121);
    EXPECT_EQ(rect->SizeDelta(), Engine::Vec2(0, 0));
}

}  // namespace
}  // namespace AdsTesting
