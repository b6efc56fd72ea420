/*
 * Turns a window's list of missing items into one offer for a rewarded video. `OnCreate`
 * subscribes to the price providers and indexes the special rewards by item id; each published
 * price then runs the two-argument `Refresh`, which picks an item, its count and its advertising
 * tag and passes them to `Init` of the base class. `Init` ends in the virtual `Refresh()`, so the
 * override here has the last word on the mode. The tag set in content is kept in `defaultId`,
 * because an offer may replace `actionId`.
 */
#include "windows/video/SmartVideoButton.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"
#include "windows/video/IPriceProvider.h"

namespace Dravik {

DESCRIBE(SmartVideoButton)
DESCRIBE_NESTED(SmartVideoButton::AdaptiveRewardSettings, SmartVideoButtonAdaptiveRewardSettings)

void SmartVideoButton::AdaptiveRewardSettings::Describe(Engine::Type<AdaptiveRewardSettings>& type) {
    type.Field("reward", &AdaptiveRewardSettings::reward);
    type.Field("highPriority", &AdaptiveRewardSettings::highPriority);
    type.Field("useUniqueTag", &AdaptiveRewardSettings::useUniqueTag);
    type.Field("uniqueTag", &AdaptiveRewardSettings::uniqueTag);
    type.Field("counter", &AdaptiveRewardSettings::counter);
}

void SmartVideoButton::Describe(Engine::Type<SmartVideoButton>& type) {
    type.Field("specialSettings", &SmartVideoButton::specialSettings);
    type.Field("providerObject", &SmartVideoButton::providerObject);
}

void SmartVideoButton::OnCreate() {
    UIVideoButton::OnCreate();
    Mode(Modes::HasNotVideo);
    // Must be saved before the first offer: `Init` overwrites `actionId` with a special's own tag,
    // and plain items still need the original one.
    defaultId = actionId;
    if (Engine::Node* source = providerObject.Get()) {
        for (const auto& component : source->Components())
            if (auto* provider = dynamic_cast<IPriceProvider*>(component.get())) providers.push_back(provider);
    }
    // Without a provider no price ever replaces the rewards that the base class copied from
    // content, so the button works with those and its own tag.
    if (providers.empty()) {
        Init(nullptr, "", false, nullptr);
    } else {
        for (IPriceProvider* provider : providers)
            provider->OnPriceUpdate().Add(
                this,
                [this](IPriceProvider* from, const std::optional<std::vector<Item>>& price) { Refresh(from, price); });
    }
    // If two specials name the same item, the later one wins here, while the counters of both are
    // still switched, since those are read from `specialSettings`.
    for (const AdaptiveRewardSettings& special : specialSettings) settings[special.reward.id()] = special;
}

void SmartVideoButton::OnDestroy() {
    // The providers live on another object that may have gone first: only the live ones are told.
    if (Engine::Node* source = providerObject.Get()) {
        // The raw pointers in `providers` cannot tell whether their object still exists, so the
        // components are found again through the reference.
        for (const auto& component : source->Components())
            if (auto* provider = dynamic_cast<IPriceProvider*>(component.get()))
                provider->OnPriceUpdate().RemoveAll(this);
    }
    providers.clear();
    UIVideoButton::OnDestroy();
}

void SmartVideoButton::Refresh() {
    UIVideoButton::Refresh();
    // The base class judges by the tag alone and could show a video as ready with nothing to
    // grant.
    if (rewards->empty()) Mode(Modes::HasNotVideo);
}

int32_t SmartVideoButton::QuotaFor(const AdaptiveRewardSettings* special) const {
    if (special && special->useUniqueTag) return AdsDravik::GetPoolSize(special->uniqueTag);
    return AdsDravik::GetPoolSize(defaultId);
}

// The latest price decides, whichever provider published it: an empty one also withdraws an offer
// made for another provider's price.
void SmartVideoButton::Refresh(IPriceProvider* provider, const std::optional<std::vector<Item>>& price) {
    if (!price || price->empty()) {
        // The list is emptied before `Init`, because the refresh inside `Init` reads it to settle
        // on `HasNotVideo`.
        rewards->clear();
        Init(nullptr, "", false, nullptr);
        for (AdaptiveRewardSettings& special : specialSettings)
            if (Engine::Node* counter = special.counter.Get()) counter->SetActive(false);
        return;
    }
    const Item* candidate = nullptr;
    const AdaptiveRewardSettings* candidateSettings = nullptr;
    for (const Item& missing : *price) {
        auto found = settings.find(missing.id());
        const AdaptiveRewardSettings* special = found == settings.end() ? nullptr : &found->second;
        // Quota comes before priority: an item whose tag has no views left cannot become the
        // candidate, even as a high-priority special.
        if (QuotaFor(special) < 1) continue;
        if (!special) {
            if (!candidate) candidate = &missing;
            continue;
        }
        // Only a plain candidate can be replaced, and only by a high-priority special. For a plain
        // item, an ordinary special and a high-priority special, in that order, the plain item is
        // taken first, survives the second and gives way to the third, which ends the search.
        const bool replaces = candidate && !candidateSettings && special->highPriority;
        if (!candidate || replaces) {
            candidate = &missing;
            candidateSettings = special;
            if (special->highPriority) break;
        }
    }
    // The counters follow the price alone: one is shown for its missing item even if that item was
    // not chosen or has no quota.
    for (AdaptiveRewardSettings& special : specialSettings) {
        Engine::Node* counter = special.counter.Get();
        if (!counter) continue;
        const int32_t id = special.reward.id();
        counter->SetActive(
            std::any_of(price->begin(), price->end(), [id](const Item& item) { return item.id() == id; }));
    }
    if (!candidate) {
        Init(nullptr, "", false, nullptr);
        return;
    }
    Item reward(candidate->id(), 1);
    // Passed on even for a plain item, because `actionId` may still hold the unique tag of the
    // previous offer.
    std::string tag = defaultId;
    if (candidateSettings) {
        const Player* player = Player::Current();
        ItemDynamic dynamic = candidateSettings->reward;
        // Without a current player the formula is worked out for level 0.
        reward = Item(dynamic.id(), dynamic.GetCount({{"L", static_cast<double>(player ? player->level() : 0)}}));
        if (candidateSettings->useUniqueTag) tag = candidateSettings->uniqueTag;
    }
    Init(
        reward, [provider] { provider->OnRewarded(); }, tag, false, nullptr);
}

}  // namespace Dravik
