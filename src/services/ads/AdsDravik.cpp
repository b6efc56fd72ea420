/*
 * Runs rewarded videos from setup to reward. OnStart creates one source per placement in the
 * current bundle and starts loading; RewardVideoReady checks level, skip rules and limits;
 * ShowRewardVideo stores the caller's callback and shows an ad, whose result returns through
 * Watched. Watched spends the quota, answers the caller in a deferred call and loads the next
 * video. The pending request and its tag are static, so only one show can be pending at a time.
 */
#include "services/ads/AdsDravik.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/spending/PlayerValue.h"
#include "core/config/BundleManager.h"
#include "core/queue/Delay.h"
#include "effects/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "services/ads/AdBase.h"
#include "services/ads/InterstitialsDravik.h"
#include "services/ads/networks/AdNetwork.h"
#include "services/ads/networks/AdNetworkManager.h"
#include "services/ads/networks/AppLovinVideosDravik.h"
#include "services/ads/networks/BundleDataAds.h"
#include "statistics/Statistics.h"

namespace Dravik {

DESCRIBE(AdsDravik)
DESCRIBE_NESTED(AdsDravik::FilteredAdSettings, AdsDravikFilteredAdSettings)
DESCRIBE_NESTED(AdsDravik::AdTagSettings, AdsDravikAdTagSettings)

void AdsDravik::FilteredAdSettings::Describe(Engine::Type<FilteredAdSettings>& type) {
    type.Field("spendingMask", &FilteredAdSettings::spendingMask);
    type.Field("stayingMask", &FilteredAdSettings::stayingMask);
    type.Field("unlimited", &FilteredAdSettings::unlimited);
    type.Field("cooldownTimeExp", &FilteredAdSettings::cooldownTimeExp);
    type.Field("poolSizeExp", &FilteredAdSettings::poolSizeExp);
}

void AdsDravik::AdTagSettings::Describe(Engine::Type<AdTagSettings>& type) {
    type.Field("tag", &AdTagSettings::tag).Required();
    type.Field("unlimited", &AdTagSettings::unlimited);
    type.Field("alwaysOn", &AdTagSettings::alwaysOn);
    type.Field("showsPerDay", &AdTagSettings::showsPerDay);
}

void AdsDravik::Describe(Engine::Type<AdsDravik>& type) {
    type.Field("unlimited", &AdsDravik::unlimited);
    type.Field("minLevel", &AdsDravik::minLevel);
    type.Field("cooldownTimeExp", &AdsDravik::cooldownTimeExp);
    type.Field("poolSizeExp", &AdsDravik::poolSizeExp);
    type.Field("filteredSettings", &AdsDravik::filteredSettings);
    type.Field("tagSettings", &AdsDravik::tagSettings);
    type.Field("customEventPoints", &AdsDravik::customEventPoints);
    type.Field("checkSkipped", &AdsDravik::checkSkipped);
}

namespace {
void MuteEffects(bool value) {
    if (SoundManager::Instance()) SoundManager::ForceMute(value);
}
}  // namespace

bool AdsDravik::FilteredAdSettings::isApplicable() const {
    // Without a spending profile the player counts as unknown on both.
    const PlayerValue* value = PlayerValue::Current();
    const auto staying = value ? value->Staying() : PlayerValue::StayingType::Unknown;
    const auto spending = value ? value->Spending() : PlayerValue::SpendingType::Unknown;
    // Both masks must share a bit with the player's value: 4 against a mask of 6 passes, 4 against
    // 3 does not. A mask left at its default 0 matches nobody.
    return (stayingMask & static_cast<int32_t>(staying)) != 0 && (spendingMask & static_cast<int32_t>(spending)) != 0;
}

void AdsDravik::OnCreate() {
    // The first manager stays; a later one destroys itself, and OnStart checks again so that it
    // sets nothing up.
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = this;
}

void AdsDravik::OnStart() {
    if (instance.Get() != this) return;
    if (!checkSkipped.empty()) AppLovinVideosDravik::checkSkipped = checkSkipped;
    for (AdTagSettings& entry : tagSettings) {
        // Limited tags start with a full daily quota. Unlimited ones need no counter, since
        // showsLeft() returns kUnlimited for them.
        if (!entry.unlimited) entry._showsLeft = entry.showsPerDay;
    }
    _currentPoolSize = PoolSize();
    // The callbacks go through instance instead of capturing this, so a save or load after the
    // manager is gone does nothing.
    PlayerData::SerializationSubscribe(
        "ads",
        [](Player& player) -> std::optional<JsonValue> {
            return instance ? instance->Serialize(player) : std::nullopt;
        },
        [](Player& player, const JsonValue* section) {
            if (instance) instance->Deserialize(player, section);
        },
        PlayerData::Pass::Default);
    const BundleDataAds* ads = ExBundleDataAds::Ads(BundleManager::CurrentBundle());
    // Without placements there are no sources, and ShowRewardVideo then answers from the skip
    // rules alone.
    if (!ads || ads->VideoAdPlacements.empty()) return;
    for (const AdPlacementData& placement : ads->VideoAdPlacements) AddSource(placement);
    LoadVideo();
}

void AdsDravik::AddSource(const AdPlacementData& placement) {
    // The network is started first because it names the component type to create for its videos. A
    // network without a video type adds no source.
    AdNetwork* network = AdNetworkManager::InitNetwork(placement.wrapperType.Type(), placement.companyID);
    if (!network || !network->VideoType()) return;
    auto* source = dynamic_cast<VideoAdsWrapper*>(GetNode().AddComponent(*network->VideoType()));
    if (!source) return;
    videoSources.emplace_back(source);
    source->Loaded = [](bool isOK, const AdPlacementData&) {
        if (instance) instance->Loaded(isOK);
    };
    source->Shown = [](bool isOK, const std::string& network) { Watched(isOK, network); };
    source->Paid = [](const AdInfo& info) { OnVideoPaid.Raise(info); };
    // Comes after the callbacks are set, because the source may start at once when its network is
    // already running.
    source->Init(placement);
    if (Statistics::isFirstWaveLog()) source->LaunchPadTest();
}

// The first applicable entry wins, so the order of filteredSettings matters. Null makes the
// callers use the manager's own settings.
AdsDravik::FilteredAdSettings* AdsDravik::Filter() {
    for (FilteredAdSettings& entry : filteredSettings) {
        if (entry.isApplicable()) return &entry;
    }
    return nullptr;
}

AdsDravik::AdTagSettings* AdsDravik::FindTag(const std::string& tag) {
    for (AdTagSettings& entry : tagSettings) {
        if (entry.tag == tag) return &entry;
    }
    return nullptr;
}

int32_t AdsDravik::Evaluate(Expression& formula) {
    const Player* player = Player::Current();
    PlayerValue* value = PlayerValue::Current();
    // S is the spending power and L the level. A level 12 player without a spending profile is
    // evaluated with S = 0 and L = 12.
    return formula.EvaluateToInt(
        {{"S", value ? value->SpendingPower() : 0.0}, {"L", static_cast<double>(player ? player->level() : 0)}});
}

bool AdsDravik::UnlimitedAds() {
    const FilteredAdSettings* filter = Filter();
    return filter ? filter->unlimited : unlimited;
}

int32_t AdsDravik::CoolDownTime() {
    FilteredAdSettings* filter = Filter();
    return Evaluate(filter ? filter->cooldownTimeExp : cooldownTimeExp);
}

int32_t AdsDravik::PoolSize() {
    FilteredAdSettings* filter = Filter();
    return Evaluate(filter ? filter->poolSizeExp : poolSizeExp);
}

int32_t AdsDravik::GetLeftCount(const std::string& tag) {
    if (!instance) return 0;
    const AdTagSettings* entry = instance->FindTag(tag);
    // A tag with its own entry counts only its own quota; other tags share the pool.
    return entry ? entry->showsLeft() : instance->CurrentPool();
}

int32_t AdsDravik::GetPoolSize(const std::string& tag) {
    if (!instance) return 0;
    const AdTagSettings* entry = instance->FindTag(tag);
    return entry ? entry->showsPerDay : instance->PoolSize();
}

void AdsDravik::ResetPool(const std::string& tag) {
    if (!instance) return;
    // Only tags with an entry are refilled; the shared pool stays as it is.
    if (AdTagSettings* entry = instance->FindTag(tag)) entry->_showsLeft = entry->showsPerDay;
}

bool AdsDravik::IsVideoSkipEnabled(const std::string& tag) {
    bool isAllowed = false;
    // Handlers receive isAllowed by reference. It starts false, so without handlers nothing is
    // skipped.
    AllowSkipVideos.Raise(isAllowed, tag);
    return isAllowed;
}

bool AdsDravik::videoLoaded() { return instance && instance->BestVideo(); }

VideoAdsWrapper* AdsDravik::BestVideo() const {
    VideoAdsWrapper* best = nullptr;
    for (const auto& source : videoSources) {
        // The first of equally paying sources wins.
        if (source && source->IsReady() && (!best || AdComparer()(best, source.Get()))) best = source.Get();
    }
    return best;
}

double AdsDravik::MaxPrice() {
    VideoAdsWrapper* best = instance ? instance->BestVideo() : nullptr;
    // The -1 for no ready video ranks below a ready one priced 0.
    return best ? best->AdPrice() : -1;
}

// The order of the checks matters. The level gate comes before the skip rules, so a skip does not
// open videos below minLevel; only a tag's alwaysOn does. An allowed skip then returns true before
// any quota or loaded ad is looked at.
bool AdsDravik::RewardVideoReady(const std::string& tag) {
    Player* current = Player::Current();
    if (!instance || !current || !Player::Active() || Player::Active() != current) return false;
    const AdTagSettings* entry = instance->FindTag(tag);
    if (current->level() < instance->minLevel && (!entry || !entry->alwaysOn)) return false;
    if (IsVideoSkipEnabled(tag)) return true;
    if (entry) {
        if (!entry->unlimited && entry->showsLeft() <= 0) return false;
    } else if (!instance->UnlimitedAds() && instance->CurrentPool() <= 0) {
        return false;
    }
    if (!instance->BestVideo()) {
        // Asking also starts the loading, so a later call may find a video; until then a loaded
        // interstitial is enough.
        instance->LoadVideo();
        return InterstitialsDravik::AdLoaded();
    }
    return true;
}

void AdsDravik::ShowRewardVideo(Completion onComplete, const std::string& tag) {
    if (!instance || instance->videoSources.empty() || (!instance->BestVideo() && !InterstitialsDravik::AdLoaded())) {
        const bool skipped = IsVideoSkipEnabled(tag);
        // With nothing to show the caller is answered at once, within this call; the sound is not
        // muted and no quota is spent.
        if (onComplete) onComplete(skipped);
        return;
    }
    if (lastRequest) {
        // The replaced caller hears that its video did not happen; nothing is spent for it.
        Completion replaced = std::move(lastRequest);
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
        lastRequest = nullptr;
        Delay::Call([replaced] { replaced(false); });
    }
    lastAction = tag;
    // A request without a callback is still pending, so that its result unmutes the sound.
    lastRequest = onComplete ? std::move(onComplete) : Completion([](bool) {});
    // Muted before the show starts; the deferred part of Watched lifts it again.
    MuteEffects(true);
    VideoAdsWrapper* video = instance->BestVideo();
    // Without a ready video the loaded interstitial stands in, whatever price it reported.
    if (!video || MaxPrice() < InterstitialsDravik::MaxPrice()) {
        // A video at 2 gives way to an interstitial at 5, while at equal prices the video is kept.
        // Both paths report to Watched.
        InterstitialsDravik::ShowAsRewarded([](bool isOK, const std::string& network) { Watched(isOK, network); }, tag);
    } else {
        video->Show(tag);
    }
}

void AdsDravik::Watched(bool isOK, const std::string& network) {
    // No pending request means this show was already answered: it is reported as an error and
    // spends nothing, but loading goes on.
    if (!lastRequest) {
        OnVideoError.Raise("double_call", network);
        Delay::Call([] {
            if (instance) instance->LoadVideo();
        });
        return;
    }
    if (isOK && instance) {
        // Only a successful show is charged, to the tag's quota or else to the shared pool. A tag
        // with 3 shows left drops to 2 and the pool is untouched.
        if (AdTagSettings* entry = instance->FindTag(lastAction)) {
            if (!entry->unlimited) entry->_showsLeft -= 1;
        } else if (!instance->UnlimitedAds()) {
            instance->SetPool(instance->CurrentPool() - 1);
        }
    }
    Completion request = std::move(lastRequest);
    // Cleared now and not in the deferred call, so that a second result for the same show is
    // recognised above.
    lastRequest = nullptr;
    // The tag is copied because the callback may start a new request that changes lastAction.
    // Sound returns before the callback runs, since that new request would mute it again.
    Delay::Call([request, isOK, network, tag = lastAction] {
        MuteEffects(false);
        if (request) request(isOK);
        OnVideoShown.Raise(isOK, tag, network);
        if (instance) instance->totalViews(instance->totalViews() + 1);
        // A request made meanwhile keeps its tag.
        if (!lastRequest) lastAction.clear();
        if (instance) instance->LoadVideo();
    });
}

void AdsDravik::totalViews(int32_t value) {
    totalViewsCount = value;
    // Only an exact match raises the event: with the default points 5 does and 6 does not, and a
    // jump from 4 to 6 passes over 5.
    if (std::find(customEventPoints.begin(), customEventPoints.end(), value) != customEventPoints.end()) {
        OnTotalAdsWatched.Raise(value);
    }
}

// The result is ignored: what counts is whether any source is ready now. After a failed load
// LoadVideo queues the source again.
void AdsDravik::Loaded(bool) {
    if (BestVideo()) OnVideoReady.Raise();
    LoadVideo();
}

void AdsDravik::LoadVideo() {
    if (videoSources.empty()) return;
    // At most one checker runs, and only while no video is ready.
    if (!BestVideo() && !stateChecker.IsRunning()) stateChecker = StartRoutine(CheckReady());
    std::vector<VideoAdsWrapper*> waiting;
    for (const auto& source : videoSources) {
        if (source && !source->IsReady()) waiting.push_back(source.Get());
    }
    if (waiting.empty()) return;
    bool queued = false;
    for (VideoAdsWrapper* source : waiting) {
        // Sources already loading are left alone, and the queue itself ignores one that is already
        // waiting in it.
        if (source->IsLoading()) continue;
        source->EnqueueLoad();
        queued = true;
    }
    // Reached with nothing queued only when every unready source is still loading; one retry then
    // looks again later.
    if (!queued && !waitAndLoad.IsRunning()) waitAndLoad = StartRoutine(RetryLoad());
}

Engine::Routine AdsDravik::CheckReady() {
    co_await Engine::NextFrame();
    // Polls once a second, so a source that becomes ready without calling Loaded is noticed too.
    while (!BestVideo()) {
        co_await Engine::Seconds(1);
    }
    // Cleared before the event, so that a handler calling LoadVideo can start a new checker.
    stateChecker = {};
    OnVideoReady.Raise();
}

Engine::Routine AdsDravik::RetryLoad() {
    co_await Engine::Seconds(45);
    // Cleared first, because LoadVideo would otherwise see this routine as running and schedule no
    // further retry.
    waitAndLoad = {};
    LoadVideo();
}

void AdsDravik::ResetStatics() {
    // Deferred calls still under way test instance and then leave the manager alone.
    instance.Reset();
    lastShow = 0;
    _currentPoolSize = 0;
    lastAction.clear();
    lastRequest = nullptr;
    // This also drops the statistics handlers, so AdEvents::SubscribeEvents must run again before
    // videos are reported.
    OnVideoShown.Clear();
    OnVideoReady.Clear();
    OnVideoError.Clear();
    OnVideoPaid.Clear();
    OnTotalAdsWatched.Clear();
    AllowSkipVideos.Clear();
}

}  // namespace Dravik
