/*
 * Keeps one row of the bank in step with the special offer its filter finds. OnCreate looks up the
 * item component inside the row once, and CreateOffers then fills or hides the row through it.
 * While the panel is enabled, a reported bundle purchase queues another CreateOffers.
 */
#include "economy/offers/ui/SpecialOfferPanel.h"

#include "base/Describe.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/queue/Delay.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(SpecialOfferPanel)

void SpecialOfferPanel::Describe(Engine::Type<SpecialOfferPanel>& type) {
    type.Field("filter", &SpecialOfferPanel::filter);
    type.Field("offerObject", &SpecialOfferPanel::offerObject).Required();
}

SpecialOfferPanel::SpecialOfferPanel() { filter = LimitedOfferFilter("Dravik::SpecialOffer", true); }

void SpecialOfferPanel::OnCreate() {
    Engine::Node* row = offerObject.Get();
    std::vector<IOfferItem*> found;
    if (row) row->GetComponentsInChildren(found, true);
    if (!found.empty()) offerItem = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(found.front()));
}

void SpecialOfferPanel::OnEnable() { GoodBundleController::OnBundlePurchased.Add(this, &SpecialOfferPanel::Purchased); }

void SpecialOfferPanel::OnDisable() {
    GoodBundleController::OnBundlePurchased.Remove(this, &SpecialOfferPanel::Purchased);
}

void SpecialOfferPanel::Purchased(GoodBundle*) {
    Engine::Ref<SpecialOfferPanel> self(this);
    // SpecialOffer ends itself from the same purchase event, so a lookup made right here could
    // still find the offer that is about to end.
    Delay::Call([self] {
        if (self) self->CreateOffers();
    });
}

void SpecialOfferPanel::CreateOffers() {
    Engine::Node* row = offerObject.Get();
    if (!row) return;
    SpecialOffer* special = filter.GetOffer<SpecialOffer>();
    auto* shown = dynamic_cast<IOfferItem*>(offerItem.Get());
    // Only the main bundle is required; the base bundle may be null and is passed on as it is.
    if (!special || !special->MainBundle() || !shown) {
        row->SetActive(false);
        return;
    }
    row->SetActive(true);
    shown->SetOfferInfo(special->MainBundle(), special->BaseBundle());
}

void SpecialOfferPanel::CloseOffers() {
    if (Engine::Node* row = offerObject.Get()) row->SetActive(false);
}

}  // namespace Dravik
