/*
 * Decides when the offers window opens and closes and builds its row of views. Offer events and
 * the bank interceptor trigger an opening; TryOpen then gathers the running offers into `offers`,
 * and OnOpen sorts them and creates the views. `focusedOffer` carries the wanted offer from the
 * trigger to BuildViews, which scrolls to it and resets it to -1. The delayed opening and the
 * delayed close are queue entries under separate keys, so one can be cancelled without the other.
 */
#include "economy/offers/ui/UILimitedOffers.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "billing/bundles/GoodBundle.h"
#include "core/clock/Clocks.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferList.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "items/payment/Payment.h"

namespace Dravik {

DESCRIBE(UILimitedOffers)

void UILimitedOffers::Describe(Engine::Type<UILimitedOffers>& type) {
    type.Field("interceptBank", &UILimitedOffers::interceptBank);
    type.Field("autoOpen", &UILimitedOffers::autoOpen);
    type.Field("autoOpenPriority", &UILimitedOffers::autoOpenPriority);
    type.Field("autoOpenDelay", &UILimitedOffers::autoOpenDelay);
    type.Field("autoOpenFilter", &UILimitedOffers::autoOpenFilter);
    type.Field("closeButton", &UILimitedOffers::closeButton);
    type.Field("viewList", &UILimitedOffers::viewList).Required();
    type.Field("viewsScroller", &UILimitedOffers::viewsScroller);
}

namespace {
// A null reference counts as ending at 0, which sorts it ahead of offers with a positive end time.
int64_t OfferEnd(const Engine::Ref<ILimitedOffer>& offer) { return offer ? offer->EndTime() : 0; }
int32_t OfferPriority(const Engine::Ref<ILimitedOffer>& offer) {
    const OfferData* data = offer ? offer->Data() : nullptr;
    return data ? data->Priority() : 0;
}
}  // namespace

// The text stays the same for a given node, so the key built to queue the close also finds that
// entry when it has to be removed.
std::string UILimitedOffers::CloseKey() const { return fmt::format("offers window close {}", GetNode().InstanceId()); }

void UILimitedOffers::Initialize() {
    WindowBase::Initialize();
    // The key stays empty when no delayed opening is possible, and the other methods test it
    // before touching the queue.
    if (autoOpen && autoOpenDelay > 0)
        autoOpenObject = Engine::Key(fmt::format("offers window opening {}", GetNode().InstanceId()));
    if (Engine::Button* button = closeButton.Get())
        button->onClick.Listeners().Add(this, &UILimitedOffers::CloseClicked);
    OfferManager::OnOfferActivated.Add(this, &UILimitedOffers::OfferActivated);
    OfferManager::OnOfferDeactivated.Add(this, &UILimitedOffers::OfferDeactivated);
    if (interceptBank) {
        Engine::Ref<UILimitedOffers> self(this);
        // Registered under this window's key so that OnDestroy can take it out again. The result
        // tells whether the window took the payment over from the bank.
        Payment::AddBankInterceptor(
            Engine::Key(this),
            [self](int32_t itemId, double count, Engine::Node* requester) {
                return self && self->InterceptBank(itemId, count, requester);
            },
            Delay::Priority::Normal);
    }
}

// Undoes what Initialize registered and drops both queued calls before the base class is torn
// down.
void UILimitedOffers::OnDestroy() {
    offers.clear();
    if (Engine::Button* button = closeButton.Get()) button->onClick.Listeners().RemoveAll(this);
    OfferManager::OnOfferActivated.RemoveAll(this);
    OfferManager::OnOfferDeactivated.RemoveAll(this);
    Payment::RemoveBankInterceptor(Engine::Key(this));
    if (autoOpenObject) Delay::RemoveQueue(autoOpenObject);
    Delay::RemoveQueue(Engine::Key(CloseKey()));
    WindowBase::OnDestroy();
}

void UILimitedOffers::CollectOffers() {
    offers.clear();
    if (OfferManager* manager = OfferManager::Instance())
        for (ILimitedOffer* offer : manager->GetOffers()) offers.emplace_back(offer);
}

// The list gathered here is the one OnOpen builds from, and an empty one refuses the opening.
bool UILimitedOffers::TryOpen() {
    CollectOffers();
    return !offers.empty();
}

void UILimitedOffers::OnOpen() {
    // However the window came to be opened, a pending automatic opening has nothing left to do.
    if (autoOpen && autoOpenDelay > 0 && autoOpenObject) Delay::RemoveQueue(autoOpenObject);
    BuildViews();
}

void UILimitedOffers::OnClose() {
    if (LimitedOfferList* list = viewList.Get()) list->Clear();
}

void UILimitedOffers::BuildViews() {
    // The one that ends first leads; of two that end together, the one of the higher priority.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        // Offers ending at 500 (priority 1), 300 (priority 2) and 300 (priority 5) sort to 300/5,
        // 300/2, 500/1. Inserted one by one at index 0, their views then read 500/1, 300/2, 300/5.
        if (OfferEnd(a) != OfferEnd(b)) return OfferEnd(a) < OfferEnd(b);
        return OfferPriority(a) > OfferPriority(b);
    });
    LimitedOfferList* list = viewList.Get();
    if (!list) return;
    // Each view goes in front of those before it, so the row reads from the offer that ends last.
    for (const Engine::Ref<ILimitedOffer>& offer : offers)
        if (LimitedOfferView* view = offer ? list->Create(offer.Get(), 0) : nullptr) view->Init(offer.Get());
    if (offers.empty()) return;
    // The offer that ends first is used only when no other was asked for. The focus is cleared
    // after the scroll, so a later rebuild doesn't jump back to an old request.
    if (focusedOffer == -1 && offers.front()) focusedOffer = offers.front()->ID();
    ScrollTo(focusedOffer);
    focusedOffer = -1;
}

void UILimitedOffers::Refresh() {
    if (LimitedOfferList* list = viewList.Get()) list->Clear();
    CollectOffers();
    BuildViews();
}

void UILimitedOffers::ScrollTo(int32_t offerId) {
    Engine::ScrollRect* scroller = viewsScroller.Get();
    LimitedOfferList* list = viewList.Get();
    Engine::RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content || !list) return;
    // The views may have been created just now, so the layout is brought up to date before their
    // positions are used for scrolling.
    Engine::LayoutRebuilder::ForceRebuild(*content);
    const auto shown = std::find_if(offers.begin(), offers.end(),
                                    [offerId](const auto& offer) { return offer && offer->ID() == offerId; });
    if (shown == offers.end()) return;
    LimitedOfferView* view = list->Get(shown->Get(), false);
    // Centred at once, as far as the row's ends let it: a row that fits stands where a drag would leave it.
    if (auto* rect = view ? view->GetNode().GetComponent<Engine::RectTransform>() : nullptr)
        scroller->ScrollToShow(*rect, Engine::ScrollPlacement::Centre, false);
}

void UILimitedOffers::OfferActivated(ILimitedOffer* started) {
    if (!started) return;
    // Set before the checks below, so even an offer that doesn't open the window by itself is the
    // one scrolled to at the next opening.
    focusedOffer = started->ID();
    if (IsOpened()) {
        // A close may be pending because the last offer ended less than a second ago. Without this
        // it would shut the window on the new offer.
        Delay::RemoveQueue(Engine::Key(CloseKey()));
        Refresh();
        return;
    }
    if (!autoOpen || !autoOpenFilter.IsMatch(started)) return;
    if (autoOpenDelay <= 0 || !autoOpenObject) {
        OpenWindowQueued(autoOpenPriority);
        return;
    }
    Engine::Ref<UILimitedOffers> self(this);
    const Delay::Priority priority = autoOpenPriority;
    // An offer started at 1000 with a delay of 3 opens the window at 1003. The entry belongs to
    // autoOpenObject, through which OnOpen and OnDestroy drop it.
    Delay::CallInQueueLate(
        [self, priority] {
            if (self) self->OpenWindowQueued(priority);
        },
        Delay::EntryOwner(autoOpenObject), static_cast<int64_t>(Clocks::time() + autoOpenDelay),
        std::make_shared<Delay::ConditionSet>(), priority);
}

void UILimitedOffers::OfferDeactivated(ILimitedOffer* ended) {
    // A closed window needs no update, as TryOpen gathers the offers afresh.
    if (!ended || !IsOpened()) return;
    if (LimitedOfferList* list = viewList.Get()) list->Remove(ended);
    std::erase_if(offers, [ended](const Engine::Ref<ILimitedOffer>& offer) { return !offer || offer.Get() == ended; });
    if (!offers.empty()) {
        // The ended offer may still count as running while its end is told, so the row is built from what is left.
        if (LimitedOfferList* list = viewList.Get()) list->Clear();
        BuildViews();
        return;
    }
    Engine::Ref<UILimitedOffers> self(this);
    Delay::CallInQueueLate(
        [self] {
            // The window may have been closed by its button during the second of waiting, so its
            // state is checked again.
            if (self && self->IsOpened()) self->Close();
        },
        Delay::EntryOwner(Engine::Key(CloseKey())), static_cast<int64_t>(Clocks::time() + 1),
        std::make_shared<Delay::ConditionSet>(), Delay::Priority::Normal);
}

// The count and the requester play no part: a running special offer whose main bundle contains the
// item is enough.
bool UILimitedOffers::InterceptBank(int32_t itemId, double, Engine::Node*) {
    OfferManager* manager = OfferManager::Instance();
    if (!manager) return false;
    SpecialOffer* holding = manager->GetOffer<SpecialOffer>([itemId](SpecialOffer* offer) {
        GoodBundle* bundle = offer->MainBundle();
        return bundle && bundle->Contains(itemId);
    });
    if (!holding) return false;
    // The focus is set before Open so that the row is built around this offer. A refused opening
    // returns false.
    focusedOffer = holding->ID();
    return Open();
}

}  // namespace Dravik
