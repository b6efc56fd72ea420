#pragma once
// An ad source: one ad unit of one kind on one network.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "platform/services/AdMediation.h"
#include "services/ads/AdInfo.h"
#include "services/ads/networks/BundleDataAds.h"

namespace Dravik {

class AdNetwork;

/// A source that its manager loads through the queue and shows; it reports back through three callbacks on the main
/// thread. Reports of the ad service that arrive on another thread are handed over in the order they came; a
/// source destroyed before the hand-over drops them.
class AdBase : public Engine::Component, protected Engine::AdListener {
    DESCRIBED(AdBase, Engine::Component)

public:
    using LoadedCallback = std::function<void(bool isReady, const AdPlacementData& placement)>;
    using ShownCallback = std::function<void(bool isOK, const std::string& network)>;
    using PaidCallback = std::function<void(const AdInfo& info)>;

    /// Takes the placement and starts the source once its network has started.
    void Init(const AdPlacementData& placement);
    void EnqueueLoad();
    /// Shows the loaded ad with a placement name (the reward tag or the window's name).
    void Show(std::string placementName);
    double AdPrice() const { return price; }
    AdNetwork* Network() const;

    virtual const Engine::TypeInfo* NetworkType() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsLoading() const { return false; }
    /// Checks the placement's setup and logs what is wrong; true when it is usable.
    virtual bool LaunchPadTest();
    virtual void Load(float maxDelay) = 0;
    virtual std::string ProviderName() const { return "Abstract"; }

    AdPlacementData data;
    int64_t lastRequest = 0;
    std::string placement;
    double price = 0;
    LoadedCallback Loaded;
    ShownCallback Shown;
    PaidCallback Paid;

protected:
    virtual void Init() = 0;
    virtual void Show() = 0;
    void OnCreate() override;
    /// Whether the last failed request lies less than `seconds` of the wall clock back. A request stamped after
    /// the clock's present (the clock was set back since) counts as long past, so the source loads again at once
    /// instead of waiting out the time the clock went back.
    bool RequestedWithin(double seconds) const;
    /// Runs now on the main thread; from another thread, in arrival order at the start of the next frame.
    void OnMain(std::function<void()> action);

private:
    void StartOnNetwork();
    void RunPending();

    Engine::Ref<AdBase> self;
    std::mutex pendingLock;
    std::vector<std::function<void()>> pending;
};

/// Orders sources by the price of their loaded ad, cheapest first.
struct AdComparer {
    bool operator()(const AdBase* a, const AdBase* b) const { return a->AdPrice() < b->AdPrice(); }
};

/// A source of rewarded videos.
class VideoAdsWrapper : public AdBase {
    DESCRIBED(VideoAdsWrapper, AdBase)
};

/// A source of interstitials.
class InterstitialsWrapper : public AdBase {
    DESCRIBED(InterstitialsWrapper, AdBase)
};

/// A source of banners, which also tells its manager how much of the screen it covers.
class BannersWrapper : public AdBase {
    DESCRIBED(BannersWrapper, AdBase)

public:
    std::function<void(float height)> Resize;
    virtual void Hide() = 0;
    virtual std::pair<float, float> Size() const = 0;
};

}  // namespace Dravik
