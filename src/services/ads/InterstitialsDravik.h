#pragma once
// The interstitial manager.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/json/ISerializable.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"
#include "services/ads/AdInfo.h"

namespace Dravik {

class InterstitialsWrapper;
class Player;
class WindowBase;
struct AdPlacementData;

/// Shows full-screen interstitials after tracked windows close, on request and, when configured, on a timer. A
/// minimum level, cooldowns and an on/off state from remote configuration, the spending profile, the player's
/// switch and the ad-block bonus hold them back. Its next allowed time is kept in the save section "interad". It also
/// lends its best interstitial to the rewarded video manager.
class InterstitialsDravik : public Engine::Component {
    DESCRIBED(InterstitialsDravik, Engine::Component)

public:
    struct FilteredAdSettings {
        DESCRIBED_STRUCT(FilteredAdSettings)

    public:
        bool isApplicable() const;

        /// Bits of `PlayerValue::SpendingType`.
        int32_t spendingMask = 0;
        bool disabled = false;
        int32_t cooldownTime = 7200;
    };
    using ShownCallback = std::function<void(bool isOK, const std::string& network)>;

    static constexpr const char* interstitialEventTag = "interstitial";

    static InterstitialsDravik* Instance() { return instance.Get(); }
    static bool Block();
    static void Block(bool value);
    static bool Disabled();
    static void Disabled(bool value) { forceEnabled = !value; }
    static int32_t CoolDownTime();
    static bool IsInterstitialAdReady();
    static void ShowInterstitial(const std::string& windowName);
    static void ShowAsRewarded(ShownCallback onShown, const std::string& adTag);
    static bool AdLoaded();
    static double MaxPrice();
    /// Forgets the run's state (tests, restarts).
    static void ResetStatics();

    static inline Engine::Event<> OnInterReady;
    /// isOK, type, network.
    static inline std::function<void(bool, const std::string&, const std::string&)> OnInterShown;
    static inline std::function<void(const AdInfo&)> OnInterPaid;

    static inline bool forceEnabled = false;
    static inline int64_t nextShow = 0;
    static inline std::string lastWindow;
    static inline ShownCallback adReward;

    void LoadAds();
    const std::vector<Engine::Ref<InterstitialsWrapper>>& InterstitialSources() const { return interstitialSources; }

    std::vector<TypeSerialized> trackedWindows;
    std::string remoteDisable = "no_inter";
    std::string remoteCooldown = "inter_cooldown";
    int32_t minLevel = 0;
    bool disabled = true;
    int32_t cooldownTime = 7200;
    int32_t initialCooldown = 1800;
    int32_t onLoadCooldown = 180;
    int32_t afterVideoCooldown = 180;
    std::vector<FilteredAdSettings> filteredSettings;
    bool autoShow = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void RaiseNextShow(int32_t seconds);
    static Engine::Routine AutoShow();
    const FilteredAdSettings* Filter() const;
    InterstitialsWrapper* BestSource() const;
    void AddSource(const AdPlacementData& placement);
    void Loaded(bool isOK);
    void Shown(bool isOK, const std::string& network);
    void OnWindowClosed(WindowBase* window);
    void OnNewSession(Player* player);
    void OnVideoShown(bool isOK, std::string tag, std::string network);
    void CheckAutomateShow();
    void StartAutoShow();
    std::optional<JsonValue> Serialize() const;
    void Deserialize(const JsonValue* section);
    Engine::Routine RetryLoad();

    bool block = false;
    std::vector<Engine::Ref<InterstitialsWrapper>> interstitialSources;
    Engine::RoutineHandle waitAndLoad;
    Engine::RoutineHandle autoShowRoutine;

    static inline Engine::Ref<InterstitialsDravik> instance;
};

}  // namespace Dravik
