/*
 * Ties a window to one offer and opens it when an offer starts. TryInit and Deinit change the held
 * offer, while OnOpen and OnClose only connect it to the view, so closing the window by its button
 * keeps the offer for a later opening. A started offer goes through TryInit and then OpenInQueue,
 * a restored one through TryInit alone. Initialize and OnDestroy must mirror each other, as the
 * static manager events outlive the window.
 */
#include "economy/offers/ui/LimitedOfferWindowBase.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "economy/offers/ui/SpecialOfferView.h"
#include "economy/special/SpecialOffer.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

DESCRIBE(LimitedOfferWindowBase)
DESCRIBE(UISpecialOffer)

void LimitedOfferWindowBase::Describe(Engine::Type<LimitedOfferWindowBase>& type) {
    type.Field("autoOpen", &LimitedOfferWindowBase::autoOpen);
    type.Field("autoOpenPriority", &LimitedOfferWindowBase::autoOpenPriority);
    type.Field("autoOpenDelay", &LimitedOfferWindowBase::autoOpenDelay);
    type.Field("view", &LimitedOfferWindowBase::view).Required();
    type.Field("closeButton", &LimitedOfferWindowBase::closeButton);
    type.Field("filter", &LimitedOfferWindowBase::filter);
}

// The LimitedOfferWindow constructor fixes the offer class through the filter, so there is no
// field to describe here.
void UISpecialOffer::Describe(Engine::Type<UISpecialOffer>&) {}

std::string LimitedOfferWindowBase::AutoOpenKey() const {
    // The address makes the key distinct for each living window and the same at each call, so
    // OnOpen and OnDestroy find the entry that OpenInQueue added.
    return fmt::format("offer window {}", static_cast<const void*>(this));
}

void LimitedOfferWindowBase::Initialize() {
    WindowBase::Initialize();
    // Held through TryInit, so that a kind that follows its offer does so from the start too.
    if (ILimitedOffer* held = filter.GetOffer()) TryInit(held);
    if (Engine::Button* button = closeButton.Get())
        button->onClick.Listeners().Add(this, &LimitedOfferWindowBase::CloseClicked);
    OfferManager::OnInitialized.Add(this, &LimitedOfferWindowBase::OnManagerInitialized);
    OfferManager::OnDeinitialized.Add(this, &LimitedOfferWindowBase::OnManagerDeinitialized);
    OfferManager::OnOfferActivated.Add(this, &LimitedOfferWindowBase::OnOfferActivated);
    OfferManager::OnOfferReactivated.Add(this, &LimitedOfferWindowBase::OnOfferReactivated);
    OfferManager::OnOfferDeactivated.Add(this, &LimitedOfferWindowBase::OnOfferDeactivated);
}

void LimitedOfferWindowBase::OnDestroy() {
    offer = {};
    if (Engine::Button* button = closeButton.Get()) button->onClick.Listeners().RemoveAll(this);
    OfferManager::OnInitialized.Remove(this, &LimitedOfferWindowBase::OnManagerInitialized);
    OfferManager::OnDeinitialized.Remove(this, &LimitedOfferWindowBase::OnManagerDeinitialized);
    OfferManager::OnOfferActivated.Remove(this, &LimitedOfferWindowBase::OnOfferActivated);
    OfferManager::OnOfferReactivated.Remove(this, &LimitedOfferWindowBase::OnOfferReactivated);
    OfferManager::OnOfferDeactivated.Remove(this, &LimitedOfferWindowBase::OnOfferDeactivated);
    // A later window could get the same address and with it the same key, so no entry may stay
    // behind.
    Delay::RemoveQueue(Engine::Key(AutoOpenKey()));
    WindowBase::OnDestroy();
}

void LimitedOfferWindowBase::OnOpen() {
    // Opened by hand before the delayed opening came due: that opening is spent.
    if (autoOpen && autoOpenDelay > 0) Delay::RemoveQueue(Engine::Key(AutoOpenKey()));
    if (LimitedOfferView* shown = view.Get()) shown->Init(offer.Get());
}

void LimitedOfferWindowBase::OnClose() {
    if (LimitedOfferView* shown = view.Get()) shown->Deinit();
}

bool LimitedOfferWindowBase::TryInit(ILimitedOffer* candidate) {
    // Tested before Deinit, so that a refused candidate leaves the held offer and an open window
    // as they are.
    if (!candidate || !filter.IsMatch(candidate)) return false;
    Deinit();
    offer = Engine::Ref<ILimitedOffer>(candidate);
    if (IsOpened())
        if (LimitedOfferView* shown = view.Get()) shown->Init(candidate);
    return true;
}

void LimitedOfferWindowBase::Deinit() {
    if (offer && IsOpened()) {
        if (LimitedOfferView* shown = view.Get()) shown->Deinit();
        Close();
    }
    // Dropped whether or not the window was open. A delayed opening may still be queued, but
    // TryOpen answers false while nothing is held.
    offer = {};
}

void LimitedOfferWindowBase::OnOfferActivated(ILimitedOffer* started) {
    if (TryInit(started)) OpenInQueue();
}

void LimitedOfferWindowBase::OnOfferDeactivated(ILimitedOffer* ended) {
    // An offer that was replaced can end later, so only the end of the held one may close the
    // window.
    if (ended && ended == offer.Get()) Deinit();
}

void LimitedOfferWindowBase::OpenInQueue() {
    if (!autoOpen || IsOpened()) return;
    // A delay of zero or less goes straight to the window queue, without an entry under
    // AutoOpenKey.
    if (autoOpenDelay <= 0) {
        OpenWindowQueued(autoOpenPriority);
        return;
    }
    // The call can come due after the window is gone, so it captures a Ref and tests it instead of
    // using `this`.
    Engine::Ref<LimitedOfferWindowBase> self(this);
    const Delay::Priority priority = autoOpenPriority;
    // The due time is absolute: at clock time 1000 a delay of 3 gives 1003.
    Delay::CallInQueueLate(
        [self, priority] {
            if (self) self->OpenWindowQueued(priority);
        },
        Delay::EntryOwner(Engine::Key(AutoOpenKey())), static_cast<int64_t>(Clocks::time() + autoOpenDelay),
        std::make_shared<Delay::ConditionSet>(), priority);
}

}  // namespace Dravik
