#pragma once
// The advertising mediation service: one key starts it, ad units are loaded and shown by id, and it reports back
// through listeners, possibly from another thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// What the service tells about one ad: its unit, the network that served it, the placement name it was shown with
/// and the revenue it reported, in US dollars.
struct AdReport {
    std::string adUnit;
    std::string network;
    std::string placement;
    double revenue = 0;
};

/// Receives the reports of one format, for every ad unit; a listener picks its own unit out of them. The calls may
/// come from any thread.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded(const AdReport&) {}
    virtual void OnAdLoadFailed(const std::string& /*adUnit*/) {}
    virtual void OnAdDisplayed(const AdReport&) {}
    virtual void OnAdDisplayFailed(const AdReport&) {}
    virtual void OnAdClicked(const AdReport&) {}
    virtual void OnAdRevenuePaid(const AdReport&) {}
    virtual void OnAdReceivedReward(const AdReport&) {}
    virtual void OnAdHidden(const AdReport&) {}
};

/// The service's operations. A listener that has been removed is never called again, also not by a report that was
/// running on another thread. Nothing here throws; a service that is not started loads and shows nothing.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Starts the service; `onInitialized` runs once it has started, possibly on another thread.
    virtual void Initialize(std::string sdkKey, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnit, const std::string& placement, uint32_t backgroundRgba) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    /// The network of the unit's current banner; the empty text when none is known.
    virtual std::string BannerNetwork(const std::string& adUnit) const = 0;
    virtual bool IsTablet() const = 0;

    void AddListener(AdFormat format, AdListener* listener);
    void RemoveListener(AdFormat format, AdListener* listener);

    static AdMediation& Current();
    static void SetCurrent(std::shared_ptr<AdMediation> service);

protected:
    /// Calls `report` on every listener of the format, from the calling thread.
    void Report(AdFormat format, const std::function<void(AdListener&)>& report);

private:
    struct Entry {
        AdFormat format;
        AdListener* listener;
    };
    mutable std::recursive_mutex lock;
    std::vector<Entry> listeners;
};

/// The service of a build without ads: it never starts, so no ad unit is ever ready.
class NoAdMediation final : public AdMediation {
public:
    void Initialize(std::string, std::function<void()>) override {}
    bool IsInitialized() const override { return false; }
    std::string Version() const override { return "none"; }
    void Load(AdFormat, const std::string&) override {}
    bool IsReady(AdFormat, const std::string&) const override { return false; }
    void Show(AdFormat, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, const std::string&, uint32_t) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    std::string BannerNetwork(const std::string&) const override { return {}; }
    bool IsTablet() const override { return false; }
};

}  // namespace Engine
