#include "economy/offers/LimitedOffer.h"

#include "base/Describe.h"
#include "economy/offers/OfferManager.h"

namespace Dravik {

DESCRIBE(LimitedOfferOptions)
DESCRIBE(ILimitedOffer)

void LimitedOfferOptions::Describe(Engine::Type<LimitedOfferOptions>&) {}
void ILimitedOffer::Describe(Engine::Type<ILimitedOffer>&) {}

void ILimitedOffer::Deactivate() { OfferManager::DeactivateOffer(this); }

}  // namespace Dravik
