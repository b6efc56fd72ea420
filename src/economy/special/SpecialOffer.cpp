/*
 * Runs a special offer from activation to its end: it picks the bundle to sell, compares prices,
 * counts purchases and keeps the end time. MainBundle picks once and holds the result until
 * deactivation, so price, discount and saved state refer to the same bundle. OnActivated queues
 * the end and listens for purchases, and either of them leads to Deactivate. A restored offer
 * needs Deserialize before OnActivated, which reads the bundle and end time it sets.
 */
#include "economy/special/SpecialOffer.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundle.h"
#include "billing/bundles/GoodBundleController.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "economy/offers/OfferDatabase.h"

namespace Dravik {

DESCRIBE(SpecialOfferOptions)
DESCRIBE(SpecialOffer)

void SpecialOfferOptions::Describe(Engine::Type<SpecialOfferOptions>& type) {
    type.Field("mainBundle", &SpecialOfferOptions::mainBundle);
    type.Field("baseBundle", &SpecialOfferOptions::baseBundle);
    type.Field("isFirstItemMain", &SpecialOfferOptions::isFirstItemMain);
    type.Field("offerTime", &SpecialOfferOptions::offerTime);
    type.Field("maxBuyCount", &SpecialOfferOptions::maxBuyCount);
}

void SpecialOffer::Describe(Engine::Type<SpecialOffer>&) {}

const Engine::TypeInfo& SpecialOfferOptions::OfferType() const { return SpecialOffer::StaticType(); }

// Reports each bad tag with its index instead of stopping at the first. The base bundle is
// optional, so an empty one is no error.
void SpecialOfferOptions::CheckReferences(Engine::LoadContext& context) const {
    if (mainBundle.Values.empty()) context.Error("mainBundle: a special offer needs at least one candidate");
    for (size_t i = 0; i < mainBundle.Values.size(); ++i)
        if (!NamesBundle(mainBundle.Values[i].Tag))
            context.Error(
                fmt::format("mainBundle.Values[{}].Tag: \"{}\" names no bundle", i, mainBundle.Values[i].Tag));
    if (!baseBundle.empty() && !NamesBundle(baseBundle))
        context.Error(fmt::format("baseBundle: \"{}\" names no bundle", baseBundle));
}

GoodBundle* SpecialOffer::MainBundle() {
    // An earlier pick is kept because the choice depends on the player's profile, which can change
    // while the offer runs.
    if (mainBundle) return mainBundle.Get();
    const SpecialOfferOptions* options = Options();
    if (!options || options->mainBundle.Values.empty()) return nullptr;
    std::optional<std::string> tag;
    // Without a profile there is nothing to match against, so the first candidate is taken.
    if (const PlayerValue* profile = PlayerValue::Current())
        tag = options->mainBundle.GetByItem(*profile);
    else
        tag = options->mainBundle.Values.front().Tag;
    if (!tag) return nullptr;
    mainBundle = Engine::Ref<GoodBundle>(BundlesController::GetBundle(*tag));
    return mainBundle.Get();
}

GoodBundle* SpecialOffer::BaseBundle() {
    if (!baseBudle && Options())
        baseBudle = Engine::Ref<GoodBundle>(BundlesController::GetBundle(Options()->baseBundle));
    return baseBudle.Get();
}

int32_t SpecialOffer::SaleAmount() {
    GoodBundle* base = BaseBundle();
    GoodBundle* main = MainBundle();
    // Here -1 means that no comparison is possible; the check on the base price also prevents a
    // division by zero.
    if (!base || !main || base->Price() <= 0) return -1;
    // A main price of 15 against a base price of 20 gives 100 - 75 = 25. The cast drops the
    // fraction, and a dearer main bundle gives a negative result.
    return static_cast<int32_t>(100.0f - main->Price() / base->Price() * 100.0f);
}

bool SpecialOffer::IsFirstItemMain() const { return Options() && Options()->isFirstItemMain; }
int32_t SpecialOffer::OfferTime() const { return Options() ? Options()->offerTime : 0; }

bool SpecialOffer::IsAvailable() {
    if (!MainBundle()) return false;
    const int32_t limit = Options()->maxBuyCount;
    // A limit of 0 or less means no limit; a limit of 3 allows the offer at counts 0 to 2.
    return limit <= 0 || GetBuyCount() < limit;
}

int32_t SpecialOffer::GetBuyCount() const {
    const PlayerValue* profile = PlayerValue::Current();
    const SpecialOfferOptions* options = Options();
    if (!profile || !options) return 0;
    int32_t count = 0;
    // Purchases of all candidates are added up, not just of the bundle picked now, so a change of
    // pick doesn't start the count again.
    for (const BundleBySpendingTag::FilteredValue& candidate : options->mainBundle.Values) {
        if (candidate.Tag.empty()) continue;
        count += profile->GetBuyCount(candidate.Tag);
        // Purchases are recorded under the store's product id; a candidate may name either.
        if (const GoodBundle* bundle = BundlesController::GetBundle(candidate.Tag)) {
            const std::string shopTag = bundle->ShopTag();
            // Names that coincide are skipped so that one purchase isn't counted twice: with tag
            // "a", shop tag "b" and ID "a", the counts of "a" and "b" are added once each.
            if (shopTag != candidate.Tag) count += profile->GetBuyCount(shopTag);
            if (bundle->ID() != candidate.Tag && bundle->ID() != shopTag) count += profile->GetBuyCount(bundle->ID());
        }
    }
    return count;
}

GoodBundle* SpecialOffer::FindBundleByTag(const std::string& tag) const {
    const SpecialOfferOptions* options = Options();
    if (tag.empty() || !options) return nullptr;
    // Only a bundle still listed among the candidates is accepted. For another tag the null result
    // lets MainBundle pick anew.
    for (const BundleBySpendingTag::FilteredValue& candidate : options->mainBundle.Values)
        if (candidate.Tag == tag) return BundlesController::GetBundle(tag);
    return nullptr;
}

void SpecialOffer::OnActivated() {
    // A restored offer whose bundle is no candidate any more and fits no filter has nothing to sell.
    if (!MainBundle() || (endTime > 0 && endTime < Clocks::time())) {
        Deactivate();
        return;
    }
    // Zero marks a fresh offer: started at 1000 with a length of 3600, it ends at 4600. A restored
    // one keeps its saved end, so a restart doesn't prolong it.
    if (endTime == 0) endTime = Clocks::time() + OfferTime();
    // Removes an end queued by an earlier activation, so that only one is pending.
    Delay::RemoveQueue(Engine::Key(this));
    const Engine::Ref<SpecialOffer> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->Deactivate();
        },
        Delay::EntryOwner(this), endTime, nullptr, Delay::Priority::Normal);
    GoodBundleController::OnBundlePurchased.Add(this, &SpecialOffer::BundlePurchased);
    LimitedOffer::OnActivated();
}

void SpecialOffer::OnDeactivated() {
    // The base class goes first, while the bundle and end time are still set. Clearing them
    // afterwards makes the next activation pick a bundle again and start a full period.
    LimitedOffer::OnDeactivated();
    GoodBundleController::OnBundlePurchased.Remove(this, &SpecialOffer::BundlePurchased);
    Delay::RemoveQueue(Engine::Key(this));
    mainBundle = {};
    baseBudle = {};
    endTime = 0;
}

void SpecialOffer::BundlePurchased(GoodBundle* bundle) {
    // Compares with the stored bundle rather than calling MainBundle, so a purchase never causes a
    // pick. Buying a different bundle leaves the offer running.
    if (bundle && mainBundle && bundle == mainBundle.Get()) Deactivate();
}

Engine::JsonObject SpecialOffer::Serialize() const {
    Engine::JsonObject saved;
    saved.Set("t", endTime);
    // Written only when a bundle has been picked; saving doesn't pick one itself.
    if (mainBundle) saved.Set("bid", mainBundle->ID());
    return saved;
}

void SpecialOffer::Deserialize(const Engine::JsonObject& saved) {
    const Engine::JsonValue* bid = saved.Find("bid");
    mainBundle = Engine::Ref<GoodBundle>(bid && bid->IsString() ? FindBundleByTag(bid->AsString()) : nullptr);
    const Engine::JsonValue* end = saved.Find("t");
    // A missing or non-numeric end becomes -1, not 0, because OnActivated would take 0 for a fresh
    // offer and grant a whole new period.
    endTime = end && end->IsNumber() ? static_cast<int64_t>(end->AsNumber()) : -1;
}

}  // namespace Dravik
