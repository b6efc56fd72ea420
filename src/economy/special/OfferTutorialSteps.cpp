/*
 * Carries out three tutorial steps that each act once and complete within the same Begin call. Two
 * look up an offer in the table through Entry and hand it to OfferManager; the third adds currency
 * to a money box. None of them waits for its effect or reports a failure, so the sequence moves on
 * whatever came of the step.
 */
#include "economy/special/OfferTutorialSteps.h"

#include "base/Describe.h"
#include "economy/moneybox/MoneyBox.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "items/PlayerItems.h"

namespace Dravik {

DESCRIBE(TutorialActionActivateOffer)
DESCRIBE(TutorialActionDeactivateOffer)
DESCRIBE(TutorialActionMoneyBoxAddCurrency)

void TutorialActionActivateOffer::Describe(Engine::Type<TutorialActionActivateOffer>& type) {
    type.Field("offerId", &TutorialActionActivateOffer::offerId);
}

void TutorialActionDeactivateOffer::Describe(Engine::Type<TutorialActionDeactivateOffer>& type) {
    type.Field("offerId", &TutorialActionDeactivateOffer::offerId);
}

void TutorialActionMoneyBoxAddCurrency::Describe(Engine::Type<TutorialActionMoneyBoxAddCurrency>& type) {
    type.Field("filter", &TutorialActionMoneyBoxAddCurrency::filter);
    type.Field("itemId", &TutorialActionMoneyBoxAddCurrency::itemId);
    type.Field("count", &TutorialActionMoneyBoxAddCurrency::count);
    type.Field("popup", &TutorialActionMoneyBoxAddCurrency::popup);
}

namespace {

// Gives null for a missing table or a negative id, such as the default -1, without indexing the
// table.
OfferData* Entry(int32_t id) {
    const OfferDatabase* table = OfferDatabase::Instance();
    return table && id >= 0 ? (*table)[id] : nullptr;
}

}  // namespace

void TutorialActionActivateOffer::Begin() {
    // Without a manager the step skips the activation and still completes.
    if (OfferManager::Instance()) OfferManager::ActivateOffer(Entry(offerId));
    Complete();
}

void TutorialActionDeactivateOffer::Begin() {
    if (OfferManager::Instance()) OfferManager::DeactivateOffer(Entry(offerId));
    Complete();
}

void TutorialActionMoneyBoxAddCurrency::Begin() {
    // Without a box there is nothing to fill, and the sequence must not wait for one.
    if (MoneyBox* box = filter.GetOffer<MoneyBox>()) {
        box->TryAddCurrency(itemId, count);
        if (popup)
            if (PlayerItems* items = PlayerItems::Current())
                items->EffectPlay(itemId, count, nullptr, DisplayType::Popup, false);
    }
    Complete();
}

}  // namespace Dravik
