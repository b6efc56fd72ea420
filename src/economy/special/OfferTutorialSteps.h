#pragma once
// The scripted steps that start and end limited offers and fill the money box.
#include <cstdint>

#include "economy/offers/LimitedOfferFilter.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Asks the offer manager to start the offers-table entry `offerId`, then completes; an unknown id starts nothing.
class TutorialActionActivateOffer : public TutorialAction {
    DESCRIBED(TutorialActionActivateOffer, TutorialAction)

public:
    static constexpr const char* Name = "Offers/ActivateOffer";
    static constexpr const char* Description = "Starts the given offer.";
    std::string_view EditorPath() const override { return Name; }

    int32_t offerId = -1;

protected:
    void Begin() override;
};

/// Asks the offer manager to end the entry `offerId`, then completes.
class TutorialActionDeactivateOffer : public TutorialAction {
    DESCRIBED(TutorialActionDeactivateOffer, TutorialAction)

public:
    static constexpr const char* Name = "Offers/DeactivateOffer";
    static constexpr const char* Description = "Ends the given offer.";
    std::string_view EditorPath() const override { return Name; }

    int32_t offerId = -1;

protected:
    void Begin() override;
};

/// Adds `count` of `itemId` to the active money box the filter finds, plays the gain as a popup when asked, and
/// completes; without an active box, or when the box refuses, it adds nothing and still completes.
class TutorialActionMoneyBoxAddCurrency final : public TutorialAction {
    DESCRIBED(TutorialActionMoneyBoxAddCurrency, TutorialAction)

public:
    static constexpr const char* Name = "Offers/MoneyBox/AddCurrency";
    static constexpr const char* Description = "Adds currency to the money box.";
    std::string_view EditorPath() const override { return Name; }

    LimitedOfferFilter filter{"MoneyBox", true};
    int32_t itemId = -1;
    double count = 1;
    bool popup = false;

protected:
    void Begin() override;
};

}  // namespace Dravik
