/*
 * Mirrors the manager's active offers into a list that shows just the first of them. Enabling the
 * component, a started offer or an ended one leads to Refresh, which empties the list, reads the
 * offers again and lets InitViews create and initialise one view.
 */
#include "economy/offers/ui/LimitedOfferProvider.h"

#include <algorithm>

#include "base/Describe.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferList.h"
#include "economy/offers/ui/LimitedOfferView.h"

namespace Dravik {

DESCRIBE(LimitedOfferProvider)
void LimitedOfferProvider::Describe(Engine::Type<LimitedOfferProvider>& type) {
    type.Field("viewList", &LimitedOfferProvider::viewList);
}

void LimitedOfferProvider::OnCreate() {
    if (OfferDatabase* table = OfferDatabase::Instance()) offers.reserve(table->Count());
    OfferManager::OnOfferActivated.Add(this, [this](ILimitedOffer*) { Refresh(); });
    OfferManager::OnOfferDeactivated.Add(this, &LimitedOfferProvider::OnOfferDeactivated);
}

void LimitedOfferProvider::OnDestroy() {
    // Removed by owner key, since the lambda added in OnCreate has no name that Remove could
    // match.
    OfferManager::OnOfferActivated.RemoveAll(Engine::Key(this));
    OfferManager::OnOfferDeactivated.RemoveAll(Engine::Key(this));
}

void LimitedOfferProvider::OnEnable() { Refresh(); }

void LimitedOfferProvider::Refresh() {
    LimitedOfferList* list = viewList.Get();
    if (!list) return;
    // Cleared before InitViews, so the view just hidden is free for reuse when the next offer has
    // the same template.
    list->Clear();
    offers.clear();
    if (OfferManager* manager = OfferManager::Instance())
        for (ILimitedOffer* offer : manager->GetOffers()) offers.emplace_back(offer);
    InitViews();
}

void LimitedOfferProvider::InitViews() {
    LimitedOfferList* list = viewList.Get();
    ILimitedOffer* first = offers.empty() ? nullptr : offers.front().Get();
    if (!list || !first) return;
    if (LimitedOfferView* view = list->Create(first, -1)) view->Init(first);
}

void LimitedOfferProvider::OnOfferDeactivated(ILimitedOffer* offer) {
    if (LimitedOfferList* list = viewList.Get()) list->Remove(offer);
    // Refresh returns early without a list, so the ended offer is dropped from `offers` here in
    // either case.
    std::erase_if(offers, [offer](const Engine::Ref<ILimitedOffer>& held) { return held.Get() == offer; });
    Refresh();
}

}  // namespace Dravik
