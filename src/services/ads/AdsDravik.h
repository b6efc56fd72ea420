#pragma once
// The rewarded video manager.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/formula/Expression.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Component.h"
#include "services/ads/AdInfo.h"

namespace Dravik {

class Player;
class VideoAdsWrapper;
struct AdPlacementData;

/// Decides whether a rewarded video may be shown for a tag, shows the best-paying video (or a better-paying
/// interstitial in its place) with sound effects muted, and tells the caller whether the reward is earned. Every
/// request is answered once, also when its show fails, is closed early or is replaced. A shared pool refilling over
/// time and per-tag daily quotas limit the videos; they are kept in the save section "ads".
class AdsDravik : public Engine::Component {
    DESCRIBED(AdsDravik, Engine::Component)

public:
    struct FilteredAdSettings {
        DESCRIBED_STRUCT(FilteredAdSettings)

    public:
        bool isApplicable() const;

        /// Bits of `PlayerValue::SpendingType`.
        int32_t spendingMask = 0;
        /// Bits of `PlayerValue::StayingType`.
        int32_t stayingMask = 0;
        bool unlimited = false;
        Expression cooldownTimeExp;
        Expression poolSizeExp;
    };
    struct AdTagSettings {
        DESCRIBED_STRUCT(AdTagSettings)

    public:
        static constexpr int32_t kUnlimited = 2147483647;
        int32_t showsLeft() const { return unlimited ? kUnlimited : _showsLeft; }

        std::string tag;
        bool unlimited = false;
        bool alwaysOn = false;
        int32_t showsPerDay = 3;
        int32_t _showsLeft = 0;
    };
    using checkVideoSkipDelegate = std::function<void(bool& isAllowed, const std::string& actionID)>;
    using Completion = std::function<void(bool)>;

    static AdsDravik* Instance() { return instance.Get(); }
    static int32_t GetLeftCount(const std::string& tag);
    static int32_t GetPoolSize(const std::string& tag);
    static bool RewardVideoReady(const std::string& tag);
    static void ShowRewardVideo(Completion onComplete, const std::string& tag);
    static void ResetPool(const std::string& tag);
    static bool IsVideoSkipEnabled(const std::string& tag);
    static bool videoLoaded();
    static double MaxPrice();
    /// The result of a shown video, or of an interstitial shown in its place.
    static void Watched(bool isOK, const std::string& network);
    /// Forgets the run's state (tests, restarts).
    static void ResetStatics();

    /// isOK, tag, network.
    static inline Engine::Event<bool, std::string, std::string> OnVideoShown;
    static inline Engine::Event<> OnVideoReady;
    /// code, network.
    static inline Engine::Event<std::string, std::string> OnVideoError;
    static inline Engine::Event<AdInfo> OnVideoPaid;
    static inline Engine::Event<int32_t> OnTotalAdsWatched;
    /// Skip rules: each may set isAllowed to true.
    static inline Engine::Event<bool&, std::string> AllowSkipVideos;

    static inline int64_t lastShow = 0;
    static inline int32_t _currentPoolSize = 0;
    static inline std::string lastAction;
    static inline Completion lastRequest;

    bool UnlimitedAds();
    int32_t CoolDownTime();
    int32_t PoolSize();
    int32_t CurrentPool();
    void SetPool(int32_t value);
    int32_t totalViews() const { return totalViewsCount; }
    void totalViews(int32_t value);
    void LoadVideo();
    const std::vector<Engine::Ref<VideoAdsWrapper>>& VideoSources() const { return videoSources; }

    bool unlimited = false;
    int32_t minLevel = 0;
    Expression cooldownTimeExp;
    Expression poolSizeExp;
    std::vector<FilteredAdSettings> filteredSettings;
    std::vector<AdTagSettings> tagSettings;
    std::vector<int32_t> customEventPoints{1, 5, 10, 15, 20, 25, 30, 40, 50};
    /// Networks whose videos can be closed before they are watched; when not empty, replaces the video sources' list at
    /// start.
    std::vector<std::string> checkSkipped;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    FilteredAdSettings* Filter();
    AdTagSettings* FindTag(const std::string& tag);
    int32_t Evaluate(Expression& formula);
    VideoAdsWrapper* BestVideo() const;
    void AddSource(const AdPlacementData& placement);
    void Loaded(bool isOK);
    std::optional<JsonValue> Serialize(Player& player);
    void Deserialize(Player& player, const JsonValue* section);
    Engine::Routine CheckReady();
    Engine::Routine RetryLoad();

    int32_t totalViewsCount = 0;
    std::vector<Engine::Ref<VideoAdsWrapper>> videoSources;
    Engine::RoutineHandle waitAndLoad;
    Engine::RoutineHandle stateChecker;

    static inline Engine::Ref<AdsDravik> instance;
};

}  // namespace Dravik
