#pragma once
// The window that holds one active offer of a kind.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "core/queue/Delay.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class ILimitedOffer;
class LimitedOfferView;

/// Holds the first active offer its filter matches and shows it in its view. A newly started offer opens the window
/// through the call queue `autoOpenDelay` seconds later, once nothing else is in the way; an offer restored from the
/// save is held but opens nothing. The held offer's end closes the window; without an offer it refuses to open.
class LimitedOfferWindowBase : public WindowBase {
    DESCRIBED(LimitedOfferWindowBase, WindowBase)

public:
    ILimitedOffer* Offer() const { return offer.Get(); }
    /// Holds the offer when the filter matches it, showing it at once while open.
    virtual bool TryInit(ILimitedOffer* candidate);
    /// Lets the held offer go, closing the window while it is open.
    virtual void Deinit();
    /// The queue's key of the delayed opening.
    std::string AutoOpenKey() const;

    void Initialize() override;

protected:
    bool TryOpen() override { return offer.Get() != nullptr; }
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    virtual void OnManagerInitialized() {}
    virtual void OnManagerDeinitialized() { Deinit(); }
    virtual void OnOfferActivated(ILimitedOffer* started);
    virtual void OnOfferReactivated(ILimitedOffer* restored) { TryInit(restored); }
    virtual void OnOfferDeactivated(ILimitedOffer* ended);
    void OpenInQueue();

    bool autoOpen = true;
    Delay::Priority autoOpenPriority = Delay::Priority::Low;
    int32_t autoOpenDelay = 3;
    Engine::Ref<LimitedOfferView> view;
    Engine::Ref<Engine::Button> closeButton;
    LimitedOfferFilter filter;
    Engine::Ref<ILimitedOffer> offer;

private:
    void CloseClicked() { Close(); }
};

/// The window of one kind of offer, TOffer, shown in one kind of view, TView: it holds only offers of that class
/// (its filter names the class and lets no other through) and gives the held offer and its view typed.
template <typename TOffer, typename TView>
class LimitedOfferWindow : public LimitedOfferWindowBase {
public:
    LimitedOfferWindow() { filter = LimitedOfferFilter(TOffer::StaticType().FullName(), true); }
    TOffer* HeldOffer() const { return dynamic_cast<TOffer*>(Offer()); }
    TView* View() const { return dynamic_cast<TView*>(view.Get()); }
};

class SpecialOffer;
class SpecialOfferView;

/// The special offer's window.
class UISpecialOffer : public LimitedOfferWindow<SpecialOffer, SpecialOfferView> {
    DESCRIBED(UISpecialOffer, LimitedOfferWindowBase)
};

}  // namespace Dravik
