#pragma once
// Finding active offers by class, entry and category.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Type.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferManager.h"

namespace Dravik {

class OfferData;

/// Picks active offers: by the class of offer (or an interface it implements), by entry id and by the entry's
/// category; an empty part matches everything, and a class name that names no class matches every class.
class LimitedOfferFilter {
public:
    DESCRIBED_STRUCT(LimitedOfferFilter)

    LimitedOfferFilter() = default;
    LimitedOfferFilter(std::string typeName, bool hide) : type(std::move(typeName)), hideType(hide) {}
    LimitedOfferFilter(std::string typeName, std::vector<int32_t> entryIds, std::vector<int32_t> categoryIds)
        : type(std::move(typeName)), categories(std::move(categoryIds)), entries(std::move(entryIds)) {}

    /// The active offers of every group that match.
    std::vector<ILimitedOffer*> GetOffers() const;
    ILimitedOffer* GetOffer() const;
    /// The active offers of class T whose category and class match; the entry list is not asked.
    template <typename T>
    std::vector<T*> GetOffers() const {
        OfferManager* manager = OfferManager::Instance();
        if (!manager) return {};
        return manager->GetOffers<T>(
            [this](T* offer) { return IsMatchCategory(offer->Data()) && IsMatchType(offer->Data()); });
    }
    template <typename T>
    T* GetOffer() const {
        const std::vector<T*> found = GetOffers<T>();
        return found.empty() ? nullptr : found.front();
    }

    bool IsMatch(const ILimitedOffer* offer) const;
    bool IsMatch(const OfferData* data) const;
    bool IsMatchEntry(const OfferData* data) const;
    bool IsMatchCategory(const OfferData* data) const;
    /// Against the filter's class, or against `kind` when one is given.
    bool IsMatchType(const OfferData* data, const Engine::TypeInfo* kind = nullptr) const;

    std::string type;
    std::vector<int32_t> categories;
    std::vector<int32_t> entries;
    bool hideType = false;
};

}  // namespace Dravik
