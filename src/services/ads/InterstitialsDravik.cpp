/*
 * Loads interstitials from the bundle's placements and shows the best-paying ready one after a
 * tracked window closes, from a timer routine, or in place of a rewarded video. The sources report
 * back through callbacks: a load raises OnInterReady, which can wake the timer routine, and a
 * finished show sets the next allowed time and starts reloading. `nextShow`, `adReward` and
 * `lastWindow` are static and shared by all these paths. `adReward` tells a lent show from an
 * ordinary one, so it must be set before the source shows.
 */
#include "services/ads/InterstitialsDravik.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/config/BundleManager.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "services/ads/AdBase.h"
#include "services/ads/AdsDravik.h"
#include "services/ads/networks/AdNetwork.h"
#include "services/ads/networks/AdNetworkManager.h"
#include "services/ads/networks/BundleDataAds.h"
#include "services/remote/RemoteConfigData.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

DESCRIBE(InterstitialsDravik)
DESCRIBE_NESTED(InterstitialsDravik::FilteredAdSettings, InterstitialsDravikFilteredAdSettings)

void InterstitialsDravik::FilteredAdSettings::Describe(Engine::Type<FilteredAdSettings>& type) {
    type.Field("spendingMask", &FilteredAdSettings::spendingMask);
    type.Field("disabled", &FilteredAdSettings::disabled);
    type.Field("cooldownTime", &FilteredAdSettings::cooldownTime);
}

void InterstitialsDravik::Describe(Engine::Type<InterstitialsDravik>& type) {
    type.Field("trackedWindows", &InterstitialsDravik::trackedWindows);
    type.Field("remoteDisable", &InterstitialsDravik::remoteDisable);
    type.Field("remoteCooldown", &InterstitialsDravik::remoteCooldown);
    type.Field("minLevel", &InterstitialsDravik::minLevel);
    type.Field("disabled", &InterstitialsDravik::disabled);
    type.Field("cooldownTime", &InterstitialsDravik::cooldownTime);
    type.Field("initialCooldown", &InterstitialsDravik::initialCooldown);
    type.Field("onLoadCooldown", &InterstitialsDravik::onLoadCooldown);
    type.Field("afterVideoCooldown", &InterstitialsDravik::afterVideoCooldown);
    type.Field("filteredSettings", &InterstitialsDravik::filteredSettings);
    type.Field("autoShow", &InterstitialsDravik::autoShow);
}

// Without a player value the Unknown spending type is tested. A mask of 0, the default, never
// applies.
bool InterstitialsDravik::FilteredAdSettings::isApplicable() const {
    const PlayerValue* value = PlayerValue::Current();
    const auto spending = value ? value->Spending() : PlayerValue::SpendingType::Unknown;
    return (spendingMask & static_cast<int32_t>(spending)) != 0;
}

void InterstitialsDravik::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = this;
}

void InterstitialsDravik::OnStart() {
    // A duplicate that OnCreate told to destroy itself must not subscribe or add sources.
    if (instance.Get() != this) return;
    // Subscribed before the placement check, so the section is saved and loaded even when the
    // bundle has no interstitials. The handlers look up `instance` when they run instead of
    // holding `this`.
    PlayerData::SerializationSubscribe(
        "interad", [](Player&) -> std::optional<JsonValue> { return instance ? instance->Serialize() : std::nullopt; },
        [](Player&, const JsonValue* section) {
            if (instance) instance->Deserialize(section);
        },
        PlayerData::Pass::Default);
    const BundleDataAds* ads = ExBundleDataAds::Ads(BundleManager::CurrentBundle());
    if (!ads || ads->InterstitialAdPlacements.empty()) return;
    for (const AdPlacementData& placement : ads->InterstitialAdPlacements) AddSource(placement);
    GUIManager::OnWindowClosed().Add(this, &InterstitialsDravik::OnWindowClosed);
    Player::OnNewSession.Add(this, &InterstitialsDravik::OnNewSession);
    AdsDravik::OnVideoShown.Add(this, &InterstitialsDravik::OnVideoShown);
    LoadAds();
    // If interstitials are disabled at this point the timer is not started; Block(false) can start
    // it later.
    if (autoShow && !Disabled()) StartAutoShow();
}

void InterstitialsDravik::OnDestroy() {
    GUIManager::OnWindowClosed().Remove(this, &InterstitialsDravik::OnWindowClosed);
    Player::OnNewSession.Remove(this, &InterstitialsDravik::OnNewSession);
    AdsDravik::OnVideoShown.Remove(this, &InterstitialsDravik::OnVideoShown);
}

void InterstitialsDravik::AddSource(const AdPlacementData& placement) {
    AdNetwork* network = AdNetworkManager::InitNetwork(placement.wrapperType.Type(), placement.companyID);
    // A network may serve no interstitials, in which case its placement adds no source.
    if (!network || !network->InterstitialType()) return;
    auto* source = dynamic_cast<InterstitialsWrapper*>(GetNode().AddComponent(*network->InterstitialType()));
    if (!source) return;
    interstitialSources.emplace_back(source);
    // The callbacks are in place before Init, so a report made during Init is not lost.
    source->Loaded = [](bool isOK, const AdPlacementData&) {
        if (instance) instance->Loaded(isOK);
    };
    source->Shown = [](bool isOK, const std::string& network) {
        if (instance) instance->Shown(isOK, network);
    };
    source->Paid = [](const AdInfo& info) {
        if (OnInterPaid) OnInterPaid(info);
    };
    source->Init(placement);
}

// The first applicable entry wins, so narrower masks belong before broader ones. Null means that
// the manager's own settings apply.
const InterstitialsDravik::FilteredAdSettings* InterstitialsDravik::Filter() const {
    for (const FilteredAdSettings& entry : filteredSettings) {
        if (entry.isApplicable()) return &entry;
    }
    return nullptr;
}

bool InterstitialsDravik::Block() { return instance && instance->block; }

void InterstitialsDravik::Block(bool value) {
    if (!instance) return;
    instance->block = value;
    // A routine that still runs is stopped first, so that at most one runs.
    Delay::StopRoutineNow(instance->autoShowRoutine);
    // The pending wait for a load is dropped too, because CheckAutomateShow would start the
    // routine again.
    OnInterReady.Remove(instance.Get(), &InterstitialsDravik::CheckAutomateShow);
    if (!value && instance->autoShow && !Disabled()) instance->StartAutoShow();
}

// The checks run from strongest to weakest: a block beats the forced state, which beats the remote
// switch, which beats the local settings. An applicable filter replaces the manager's `disabled`
// entirely, so an entry with false enables ads even where the default is true.
bool InterstitialsDravik::Disabled() {
    if (Block()) return true;
    if (forceEnabled) return false;
    if (!instance) return true;
    if (RemoteConfigData::GetRemoteBool(instance->remoteDisable, false)) return true;
    const FilteredAdSettings* filter = instance->Filter();
    return filter ? filter->disabled : instance->disabled;
}

int32_t InterstitialsDravik::CoolDownTime() {
    if (!instance) return 0;
    const int32_t remote = RemoteConfigData::GetRemoteInt(instance->remoteCooldown, -1);
    // -1 stands for no remote value, so a remote 0 is honoured and removes the cooldown even where
    // 7200 is configured locally.
    if (remote >= 0) return remote;
    const FilteredAdSettings* filter = instance->Filter();
    return filter ? filter->cooldownTime : instance->cooldownTime;
}

bool InterstitialsDravik::IsInterstitialAdReady() {
    Player* current = Player::Current();
    // Both player pointers must be set and name the same player.
    if (!instance || !current || !Player::Active() || Player::Active() != current) return false;
    return current->level() >= instance->minLevel && !Disabled() && AdLoaded() && Clocks::time() >= nextShow;
}

InterstitialsWrapper* InterstitialsDravik::BestSource() const {
    InterstitialsWrapper* best = nullptr;
    for (const auto& source : interstitialSources) {
        // The first of equally paying sources wins.
        if (source && source->IsReady() && (!best || AdComparer()(best, source.Get()))) best = source.Get();
    }
    return best;
}

bool InterstitialsDravik::AdLoaded() { return instance && instance->BestSource(); }

double InterstitialsDravik::MaxPrice() {
    InterstitialsWrapper* best = instance ? instance->BestSource() : nullptr;
    // -1 reports that nothing is ready, which keeps it apart from a price of 0.
    return best ? best->AdPrice() : -1;
}

// Does not test level, cooldown or the on/off state; callers ask IsInterstitialAdReady first.
// Clearing `adReward` marks the show as an ordinary one for Shown.
void InterstitialsDravik::ShowInterstitial(const std::string& windowName) {
    if (!instance || instance->interstitialSources.empty()) return;
    lastWindow = windowName;
    adReward = nullptr;
    if (InterstitialsWrapper* best = instance->BestSource()) best->Show(lastWindow);
}

void InterstitialsDravik::ShowAsRewarded(ShownCallback onShown, const std::string& adTag) {
    if (!instance) return;
    lastWindow.clear();
    // Stored before Show, because Shown reads it to decide who gets the result.
    adReward = std::move(onShown);
    if (InterstitialsWrapper* best = instance->BestSource()) best->Show(adTag);
}

void InterstitialsDravik::Shown(bool isOK, const std::string& network) {
    // Must precede the move below, which empties `adReward`. Only a successful ordinary show
    // starts the cooldown: at 10000 with 7200 seconds the next is allowed from 17200. A lent show
    // leaves `nextShow` alone.
    if (isOK && !adReward) nextShow = Clocks::time() + CoolDownTime();
    ShownCallback reward = std::move(adReward);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    adReward = nullptr;
    Delay::Call([reward, isOK, network] {
        if (reward) {
            reward(isOK, network);
        } else if (OnInterShown) {
            OnInterShown(isOK, interstitialEventTag, network);
        }
        lastWindow.clear();
        // The source just used may need a new ad, so loading resumes after every show, failed ones
        // included.
        if (instance) instance->LoadAds();
    });
}

// Only ever moves the time later. With 180 seconds asked for, a show due in 60 moves to 180, while
// one due in 500 stays.
void InterstitialsDravik::RaiseNextShow(int32_t seconds) { nextShow = std::max(nextShow, Clocks::time() + seconds); }

void InterstitialsDravik::OnNewSession(Player*) { RaiseNextShow(onLoadCooldown); }

void InterstitialsDravik::OnVideoShown(bool isOK, std::string, std::string) {
    if (isOK) RaiseNextShow(afterVideoCooldown);
}

void InterstitialsDravik::OnWindowClosed(WindowBase* window) {
    if (!window || !IsInterstitialAdReady() || !Delay::Queue()) return;
    const Engine::TypeInfo& type = window->GetType();
    const bool tracked = std::any_of(trackedWindows.begin(), trackedWindows.end(),
                                     [&type](const TypeSerialized& entry) { return entry.Type() == &type; });
    if (!tracked) return;
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    // The type name is copied into the entry because the closed window may be gone when the queue
    // reaches it.
    Delay::Queue()->CallInQueue(
        Delay::EntryOwner(), [name = type.Name()] { ShowInterstitial(name); }, conditions, Delay::Priority::Normal);
}

// Disabled is not consulted, so ads keep loading while interstitials are off and ShowAsRewarded
// can still use them.
void InterstitialsDravik::LoadAds() {
    if (interstitialSources.empty()) return;
    std::vector<InterstitialsWrapper*> waiting;
    for (const auto& source : interstitialSources) {
        if (source && !source->IsReady()) waiting.push_back(source.Get());
    }
    if (waiting.empty()) return;
    bool queued = false;
    for (InterstitialsWrapper* source : waiting) {
        if (source->IsLoading()) continue;
        source->EnqueueLoad();
        queued = true;
    }
    // All waiting sources are loading already, so look again later; one pending retry is enough.
    if (!queued && !waitAndLoad.IsRunning()) waitAndLoad = StartRoutine(RetryLoad());
}

Engine::Routine InterstitialsDravik::RetryLoad() {
    co_await Engine::Seconds(45);
    // Cleared first, so that LoadAds can schedule a further retry.
    waitAndLoad = {};
    LoadAds();
}

void InterstitialsDravik::Loaded(bool isOK) {
    // Listeners hear of the ad before the remaining sources are asked to load.
    if (isOK) OnInterReady.Raise();
    LoadAds();
}

void InterstitialsDravik::StartAutoShow() { autoShowRoutine = Delay::Routine(AutoShow()); }

// Sleeps until `nextShow`, or 60 seconds when that time has passed, which also keeps the loop from
// spinning when a show does not move `nextShow`. If no show is possible after the sleep, the
// routine ends and leaves it to CheckAutomateShow to restart it on the next load.
Engine::Routine InterstitialsDravik::AutoShow() {
    while (instance && instance->IsActiveAndEnabled() && !Disabled()) {
        const int64_t wait = nextShow - Clocks::time();
        co_await Engine::Seconds(wait > 0 ? static_cast<double>(wait) : 60.0);
        // The manager may have gone away during the sleep.
        if (!instance) break;
        if (!IsInterstitialAdReady()) {
            // Removing before adding keeps a single subscription.
            OnInterReady.Remove(instance.Get(), &InterstitialsDravik::CheckAutomateShow);
            OnInterReady.Add(instance.Get(), &InterstitialsDravik::CheckAutomateShow);
            break;
        }
        ShowInterstitial("");
    }
}

void InterstitialsDravik::CheckAutomateShow() {
    OnInterReady.Remove(this, &InterstitialsDravik::CheckAutomateShow);
    if (IsInterstitialAdReady()) ShowInterstitial("");
    Delay::StopRoutineNow(autoShowRoutine);
    // The new routine sleeps before its first show, so it does not repeat the one just requested.
    StartAutoShow();
}

std::optional<JsonValue> InterstitialsDravik::Serialize() const {
    JsonObject section;
    section.Set("next", nextShow);
    // Only the presence of the key counts on loading; its value is not read.
    if (forceEnabled) section.Set("force", "1");
    return JsonValue(std::move(section));
}

void InterstitialsDravik::Deserialize(const JsonValue* stored) {
    // Used when no time is stored. With the defaults a new player waits 1800 seconds, while a
    // stored time already past is raised to 180 seconds from now.
    nextShow = Clocks::time() + initialCooldown;
    if (stored && stored->IsObject()) {
        const JsonObject& section = stored->AsObject();
        nextShow = JSONHelper::GetSeconds(&section, "next", nextShow);
        forceEnabled = section.Has("force");
    }
    RaiseNextShow(onLoadCooldown);
}

void InterstitialsDravik::ResetStatics() {
    // A leftover instance would make the next manager destroy itself in OnCreate.
    instance.Reset();
    forceEnabled = false;
    nextShow = 0;
    lastWindow.clear();
    adReward = nullptr;
    OnInterReady.Clear();
    OnInterShown = nullptr;
    OnInterPaid = nullptr;
}

}  // namespace Dravik
