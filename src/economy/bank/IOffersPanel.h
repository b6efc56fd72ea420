#pragma once
// What the bank window asks of the offer shown above its rows.
#include "base/Event.h"

namespace Dravik {

class GoodBundle;

/// The offers panel of the bank window: it fills itself when the rows load and empties itself when the window
/// closes. A window without one shows only its rows.
class IOffersPanel {
public:
    virtual ~IOffersPanel() = default;
    virtual void CreateOffers() = 0;
    virtual void CloseOffers() = 0;
};

/// A row that shows one offer against the bundle it is cheaper than (none for an offer without a base).
class IOfferItem {
public:
    virtual ~IOfferItem() = default;
    virtual void SetOfferInfo(GoodBundle* offer, GoodBundle* base) = 0;
};

}  // namespace Dravik
