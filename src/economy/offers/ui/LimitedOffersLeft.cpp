/*
 * Works out how many purchases a special offer still allows and writes that number into a label.
 * Setup runs on enable and, while the view has no offer, queues itself again until one appears or
 * the node goes inactive.
 */
#include "economy/offers/ui/LimitedOffersLeft.h"

#include <algorithm>
#include <string>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(LimitedOffersLeft)
void LimitedOffersLeft::Describe(Engine::Type<LimitedOffersLeft>& type) {
    type.Field("view", &LimitedOffersLeft::view);
    type.Field("Text", &LimitedOffersLeft::Text);
    type.Method("Setup", &LimitedOffersLeft::Setup);
}

void LimitedOffersLeft::Setup() {
    LimitedOfferView* shown = view.Get();
    if (!shown || !GetNode().ActiveSelf()) return;
    if (!shown->Offer()) {
        Delay::CallIn(
            [self = Engine::Ref<LimitedOffersLeft>(this)] {
                // The component may be gone when the delay ends, so the reference is tested before
                // use.
                if (self) self->Setup();
            },
            0.1F);
        return;
    }
    auto* special = dynamic_cast<SpecialOffer*>(shown->Offer());
    const SpecialOfferOptions* options = special ? special->Options() : nullptr;
    Engine::Text* label = Text.Get();
    if (!options || !label || options->MaxBuyCount() <= 0) return;
    // A limit of 3 with 1 purchase gives 2; 4 purchases would give -1, which is raised to 0.
    const int32_t left = std::max(options->MaxBuyCount() - special->GetBuyCount(), 0);
    label->SetText(Language::Get("bank_left", std::to_string(left)));
}

}  // namespace Dravik
