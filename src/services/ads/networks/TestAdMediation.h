#pragma once
// The local stand-in for the advertising mediation service.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/services/AdMediation.h"

namespace Dravik {

/// Serves test ads without any network: a load is ready half a second later, and a show opens the test-ad screen,
/// which says that it is a test ad, counts down three seconds and can be closed early. Only an ad watched to the
/// end reports revenue (and, for a video, its reward). Tests can make loads or displays fail and have every report
/// come from another thread.
class TestAdMediation final : public Engine::AdMediation, public std::enable_shared_from_this<TestAdMediation> {
public:
    static constexpr const char* network = "Mendwick test ads";
    static constexpr double videoRevenue = 0.012;
    static constexpr double interstitialRevenue = 0.006;
    static constexpr float loadSeconds = 0.5f;

    void Initialize(std::string sdkKey, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized; }
    std::string Version() const override { return "1.0 (test)"; }
    void Load(Engine::AdFormat format, const std::string& adUnit) override;
    bool IsReady(Engine::AdFormat format, const std::string& adUnit) const override;
    void Show(Engine::AdFormat format, const std::string& adUnit, const std::string& placement) override;
    void CreateBanner(const std::string&, const std::string&, uint32_t) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    std::string BannerNetwork(const std::string&) const override { return network; }
    bool IsTablet() const override { return false; }

    /// The screen's end of the countdown, and its closing.
    void Finished(Engine::AdFormat format, const Engine::AdReport& report);
    void Closed(Engine::AdFormat format, const Engine::AdReport& report);

    /// The formats whose loads, or displays, fail.
    std::set<Engine::AdFormat> failingLoads;
    std::set<Engine::AdFormat> failingDisplays;
    /// Every report comes from a thread of its own, as a real service's may.
    bool reportFromThread = false;
    /// How many screens were opened.
    int shows = 0;

private:
    using Unit = std::pair<Engine::AdFormat, std::string>;
    void Emit(Engine::AdFormat format, std::function<void(Engine::AdListener&)> report);
    void SetReady(const Unit& unit, bool value);
    void Answer(Engine::AdFormat format, const std::string& adUnit);

    bool initialized = false;
    mutable std::mutex lock;
    std::map<Unit, bool> ready;
};

}  // namespace Dravik
