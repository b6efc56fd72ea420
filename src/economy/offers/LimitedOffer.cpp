/*
 * Lets offer options look up a store bundle by tag, and sends an offer's wish to end to the offer
 * manager.
 */
#include "economy/offers/LimitedOffer.h"

#include "base/Describe.h"
#include "billing/bonuses/BonusManager.h"
#include "economy/offers/OfferManager.h"

namespace Dravik {

DESCRIBE(LimitedOfferOptions)
DESCRIBE(ILimitedOffer)

void LimitedOfferOptions::Describe(Engine::Type<LimitedOfferOptions>&) {}
void ILimitedOffer::Describe(Engine::Type<ILimitedOffer>&) {}

bool LimitedOfferOptions::NamesBundle(const std::string& tag) {
    const BonusManager* store = BonusManager::Instance();
    // An empty tag is refused up front, as it would match a bundle whose shop tag is empty.
    if (!store || tag.empty()) return false;
    for (const auto& bundle : store->bundleList)
        if (bundle && (bundle->ID() == tag || bundle->ShopTag() == tag)) return true;
    return false;
}

void ILimitedOffer::Deactivate() { OfferManager::DeactivateOffer(this); }

}  // namespace Dravik
