#pragma once
// The special offer inside the bank window.
#include "base/Ref.h"
#include "economy/bank/IOffersPanel.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

namespace Dravik {

class GoodBundle;

/// Shows the first running special offer its filter matches in the bank's offer row, against its base bundle, and
/// hides the row while none runs. It looks again the frame after any purchase, which may have ended the offer.
class SpecialOfferPanel : public Engine::Component, public IOffersPanel {
    DESCRIBED(SpecialOfferPanel, Engine::Component)

public:
    SpecialOfferPanel();
    void CreateOffers() override;
    void CloseOffers() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Purchased(GoodBundle*);

    LimitedOfferFilter filter;
    Engine::Ref<Engine::Node> offerObject;
    Engine::Ref<Engine::Component> offerItem;
};

}  // namespace Dravik
