/*
 * Runs banners as a cycle driven by the callbacks of the sources. A load report leads to
 * ShowBanner, which picks the first ready source; the shown report sets the next allowed time and
 * schedules Hide; a reported size of zero or less announces the hiding and queues the next show.
 * The static calls work through the single `instance` and do nothing without one, while `nextShow`
 * is static and shared. Sources have to be added before LoadAds can do any work.
 */
#include "services/ads/BannersDravik.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "player/Player.h"
#include "services/ads/AdBase.h"

namespace Dravik {

DESCRIBE(BannersDravik)
DESCRIBE_NESTED(BannersDravik::FilteredAdSettings, BannersDravikFilteredAdSettings)

void BannersDravik::FilteredAdSettings::Describe(Engine::Type<FilteredAdSettings>& type) {
    type.Field("spendingMask", &FilteredAdSettings::spendingMask);
    type.Field("stayingMask", &FilteredAdSettings::stayingMask);
    type.Field("disabled", &FilteredAdSettings::disabled);
}

void BannersDravik::Describe(Engine::Type<BannersDravik>& type) {
    type.Field("minLevel", &BannersDravik::minLevel);
    type.Field("disabled", &BannersDravik::disabled);
    type.Field("showTime", &BannersDravik::showTime);
    type.Field("cooldownTime", &BannersDravik::cooldownTime);
    type.Field("backgroundColor", &BannersDravik::backgroundColor);
    type.Field("filteredSettings", &BannersDravik::filteredSettings);
}

void BannersDravik::OnCreate() {
    // Only the first component becomes the instance; a later duplicate destroys itself and leaves
    // the first in place.
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = this;
}

void BannersDravik::OnDestroy() {
    Player::OnAfterLoaded.RemoveAll(Engine::Key(this));
    Player::OnLevelUp.RemoveAll(Engine::Key(this));
}

Engine::Color BannersDravik::BackgroundColor() { return instance ? instance->backgroundColor : Engine::Color{}; }

// The first entry that shares a bit with both the staying and the spending value decides, even
// against the manager's own `disabled`, so the order of `filteredSettings` matters. A mask of 6
// matches a value of 4, while a mask of 0 matches nothing.
bool BannersDravik::Disabled() {
    if (!instance) return true;
    const PlayerValue* value = PlayerValue::Current();
    const auto staying = static_cast<int32_t>(value ? value->Staying() : PlayerValue::StayingType::Unknown);
    const auto spending = static_cast<int32_t>(value ? value->Spending() : PlayerValue::SpendingType::Unknown);
    for (const FilteredAdSettings& entry : instance->filteredSettings) {
        if ((entry.stayingMask & staying) != 0 && (entry.spendingMask & spending) != 0) {
            return entry.disabled;
        }
    }
    return instance->disabled;
}

void BannersDravik::ShowBanner() {
    if (!instance || instance->bannerSources.empty() || Disabled()) return;
    if (!Player::Current() || Player::Current()->level() < instance->minLevel) return;
    // Too early is not a refusal: the show is queued, and the queued call passes through all these
    // checks again.
    if (Clocks::time() < nextShow) {
        instance->QueueShow();
        return;
    }
    for (const auto& source : instance->bannerSources) {
        if (source && source->IsReady()) {
            source->Show("");
            return;
        }
    }
}

void BannersDravik::QueueShow() {
    Delay::CallInQueueLate([] { ShowBanner(); }, Delay::EntryOwner(this), nextShow);
}

void BannersDravik::Hide() {
    if (!instance) return;
    for (const auto& source : instance->bannerSources) {
        if (source) source->Hide();
    }
    // Reloads whichever sources are no longer ready, to prepare the next show.
    instance->LoadAds();
}

// `source` is dereferenced at once, so it must not be null.
void BannersDravik::AddSource(BannersWrapper* source) {
    bannerSources.emplace_back(source);
    source->Loaded = [this](bool isOK, const AdPlacementData&) { Loaded(isOK); };
    source->Shown = [this](bool, const std::string&) { Shown(); };
    source->Resize = [this](float size) { Resize(size); };
}

void BannersDravik::LoadAds() {
    if (bannerSources.empty() || Disabled()) return;
    std::vector<BannersWrapper*> waiting;
    for (const auto& source : bannerSources) {
        if (source && !source->IsReady()) waiting.push_back(source.Get());
    }
    // Every source is ready, so no load report is due to trigger the show; it is requested here.
    if (waiting.empty()) {
        ShowBanner();
        return;
    }
    bool queued = false;
    for (BannersWrapper* source : waiting) {
        if (source->IsLoading()) continue;
        source->EnqueueLoad();
        queued = true;
    }
    // Reached with nothing queued when all waiting sources are already loading. The running check
    // keeps a single retry pending, however often this is called.
    if (!queued && !waitAndLoad.IsRunning()) waitAndLoad = StartRoutine(RetryLoad());
}

Engine::Routine BannersDravik::RetryLoad() {
    co_await Engine::Seconds(45);
    // Cleared before LoadAds, which would otherwise still see a retry running and not start
    // another.
    waitAndLoad = {};
    LoadAds();
}

void BannersDravik::Loaded(bool isOK) {
    if (isOK && onReady) onReady();
    LoadAds();
    ShowBanner();
}

void BannersDravik::Shown() {
    // The cooldown counts from the end of the show. With the defaults, a banner shown at 1000 is
    // hidden at 1120 and the next is allowed from 1130.
    nextShow = Clocks::time() + cooldownTime + showTime;
    Delay::CallIn([] { Hide(); }, static_cast<float>(showTime));
}

void BannersDravik::Resize(float size) {
    // A positive size means the banner is visible; zero or less is taken as hidden.
    if (size > 0) {
        Delay::Call([size] { OnShown.Raise(size); });
    } else {
        Hidden();
    }
}

void BannersDravik::Hidden() {
    OnHidden.Raise();
    QueueShow();
}

}  // namespace Dravik
