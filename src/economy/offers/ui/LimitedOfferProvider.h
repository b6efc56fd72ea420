#pragma once
// An offer list that shows the first running limited offer.
#include <vector>

#include "base/Ref.h"
#include "economy/offers/LimitedOffer.h"
#include "engine/scene/Component.h"

namespace Dravik {

class LimitedOfferList;

/// Fills its list with one view, for the first active offer the manager returns, and rebuilds it whenever an offer
/// starts or ends, so that the next offer takes the place of one that ended. Without a list it shows nothing.
class LimitedOfferProvider : public Engine::Component {
    DESCRIBED(LimitedOfferProvider, Engine::Component)

public:
    void Refresh();
    void InitViews();

    Engine::Ref<LimitedOfferList> viewList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnOfferDeactivated(ILimitedOffer* offer);

    std::vector<Engine::Ref<ILimitedOffer>> offers;
};

}  // namespace Dravik
