#pragma once
// The banner manager.
#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

class BannersWrapper;

/// Shows one banner at a time for `showTime` seconds with `cooldownTime` seconds between shows. This build
/// configures no banner source, so it loads and shows nothing and its events stay silent.
class BannersDravik : public Engine::Component {
    DESCRIBED(BannersDravik, Engine::Component)

public:
    struct FilteredAdSettings {
        DESCRIBED_STRUCT(FilteredAdSettings)

    public:
        /// Bits of `PlayerValue::SpendingType`.
        int32_t spendingMask = 0;
        /// Bits of `PlayerValue::StayingType`.
        int32_t stayingMask = 0;
        bool disabled = false;
    };

    static BannersDravik* Instance() { return instance.Get(); }
    static Engine::Color BackgroundColor();
    static bool Disabled();
    static void ShowBanner();
    static void Hide();

    /// The banner's height.
    static inline Engine::Event<float> OnShown;
    static inline Engine::Event<> OnHidden;
    static inline std::function<void()> onReady;
    static inline int64_t nextShow = 0;

    /// Takes a source and its callbacks.
    void AddSource(BannersWrapper* source);
    void LoadAds();

    int32_t minLevel = 0;
    bool disabled = false;
    int32_t showTime = 120;
    int32_t cooldownTime = 10;
    Engine::Color backgroundColor;
    std::vector<FilteredAdSettings> filteredSettings;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Loaded(bool isOK);
    void Shown();
    void Resize(float size);
    void Hidden();
    void QueueShow();
    Engine::Routine RetryLoad();

    std::vector<Engine::Ref<BannersWrapper>> bannerSources;
    Engine::RoutineHandle waitAndLoad;
    static inline Engine::Ref<BannersDravik> instance;
};

}  // namespace Dravik
