#pragma once
// The special offer: one bundle for a limited time, shown against a dearer base bundle.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "billing/spending/BundleBySpendingTag.h"
#include "economy/offers/LimitedOffer.h"

namespace Dravik {

class GoodBundle;

class SpecialOfferOptions : public LimitedOfferOptions {
    DESCRIBED(SpecialOfferOptions, LimitedOfferOptions)

public:
    const Engine::TypeInfo& OfferType() const override;
    /// Every candidate and the base name bundles.
    void CheckReferences(Engine::LoadContext& context) const override;
    const BundleBySpendingTag& MainBundle() const { return mainBundle; }
    const std::string& BaseBundle() const { return baseBundle; }
    bool IsFirstItemMain() const { return isFirstItemMain; }
    int32_t OfferTime() const { return offerTime; }
    int32_t MaxBuyCount() const { return maxBuyCount; }

    /// The candidates, each a bundle tag behind a spending filter; the first that accepts the player is sold.
    BundleBySpendingTag mainBundle;
    std::string baseBundle;
    bool isFirstItemMain = false;
    /// Seconds the offer runs once started.
    int32_t offerTime = 3600;
    /// The offer appears only while its candidates were bought fewer times than this; 0 or less for no limit.
    int32_t maxBuyCount = -1;
};

/// Sells the bundle that the player's spending profile chooses among the candidates until `offerTime` has run out
/// or that bundle is bought. The choice is made once per start and kept until the offer ends.
class SpecialOffer : public LimitedOffer<SpecialOfferOptions> {
    DESCRIBED(SpecialOffer, ILimitedOffer)

public:
    GoodBundle* MainBundle();
    GoodBundle* BaseBundle();
    /// The percentage saved against the base bundle; -1 without one.
    int32_t SaleAmount();
    bool IsFirstItemMain() const;
    int32_t OfferTime() const;
    int64_t EndTime() const override { return endTime; }
    bool IsAvailable() override;
    /// How often the player bought any candidate, by its tag or by its shop tag.
    int32_t GetBuyCount() const;
    /// The bundle of a candidate tag; none for any other tag.
    GoodBundle* FindBundleByTag(const std::string& tag) const;

    void OnActivated() override;
    void OnDeactivated() override;
    Engine::JsonObject Serialize() const override;
    void Deserialize(const Engine::JsonObject& data) override;

private:
    void BundlePurchased(GoodBundle* bundle);

    Engine::Ref<GoodBundle> mainBundle;
    Engine::Ref<GoodBundle> baseBudle;
    int64_t endTime = 0;
};

}  // namespace Dravik
