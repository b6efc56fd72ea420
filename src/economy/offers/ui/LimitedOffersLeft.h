#pragma once
// How many more times a special offer may be bought.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

class LimitedOfferView;

/// Writes "bank_left" with the purchases the view's special offer still allows into its text each time it is shown.
/// A view that has no offer yet is asked again a tenth of a second later; a view of another kind of offer, or one
/// without a limit, leaves the text as it is.
class LimitedOffersLeft : public Engine::Component {
    DESCRIBED(LimitedOffersLeft, Engine::Component)

public:
    void Setup();

    Engine::Ref<LimitedOfferView> view;
    Engine::Ref<Engine::Text> Text;

protected:
    void OnEnable() override { Setup(); }
};

}  // namespace Dravik
