/*
 * Picks active offers by testing an entry's id, its category and the class of its options. The
 * list query passes the combined test to the offer manager as a predicate, the manager asks its
 * groups, and the result is built anew on each call. The three tests are independent, and an offer
 * has to pass them all.
 */
#include "economy/offers/LimitedOfferFilter.h"

#include <algorithm>

#include "base/Describe.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"

namespace Dravik {

DESCRIBE(LimitedOfferFilter)

void LimitedOfferFilter::Describe(Engine::Type<LimitedOfferFilter>& type) {
    type.Field("type", &LimitedOfferFilter::type);
    type.Field("categories", &LimitedOfferFilter::categories);
    type.Field("entries", &LimitedOfferFilter::entries);
    type.Field("hideType", &LimitedOfferFilter::hideType);
}

std::vector<ILimitedOffer*> LimitedOfferFilter::GetOffers() const {
    OfferManager* manager = OfferManager::Instance();
    if (!manager) return {};
    return manager->GetOffers([this](ILimitedOffer* offer) { return IsMatch(offer); });
}

// The front is the earliest activated match of the first group in the manager's walk that has one;
// priority plays no part.
ILimitedOffer* LimitedOfferFilter::GetOffer() const {
    const std::vector<ILimitedOffer*> found = GetOffers();
    return found.empty() ? nullptr : found.front();
}

bool LimitedOfferFilter::IsMatch(const ILimitedOffer* offer) const { return offer && IsMatch(offer->Data()); }

bool LimitedOfferFilter::IsMatch(const OfferData* data) const {
    return IsMatchEntry(data) && IsMatchCategory(data) && IsMatchType(data);
}

bool LimitedOfferFilter::IsMatchEntry(const OfferData* data) const {
    return entries.empty() || (data && std::find(entries.begin(), entries.end(), data->ID()) != entries.end());
}

bool LimitedOfferFilter::IsMatchCategory(const OfferData* data) const {
    return categories.empty() ||
           (data && std::find(categories.begin(), categories.end(), data->Category()) != categories.end());
}

// `kind` overrides the filter's named class. Once a class is wanted, data that is null or has no
// options fails; with none wanted, even null data passes.
bool LimitedOfferFilter::IsMatchType(const OfferData* data, const Engine::TypeInfo* kind) const {
    const Engine::TypeInfo* wanted = kind ? kind : (type.empty() ? nullptr : Engine::TypeInfo::Find(type));
    if (!wanted) return true;
    const LimitedOfferOptions* options = data ? data->Options() : nullptr;
    return options && options->OfferType().IsA(*wanted);
}

}  // namespace Dravik
