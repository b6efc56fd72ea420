#pragma once
// The window that shows every running offer side by side.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Key.h"
#include "base/Ref.h"
#include "core/queue/Delay.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Node;
class ScrollRect;
}  // namespace Engine

namespace Dravik {

class ILimitedOffer;
class LimitedOfferList;

/// Every running offer in one row of views, the one that ends last first, scrolled to the offer it was opened for
/// (the one that ends first unless another was asked for). A new offer that `autoOpenFilter` accepts opens it through
/// the call queue `autoOpenDelay` seconds later; an open window rebuilds its row as offers start and end, and closes a
/// second after its last one ended. With `interceptBank` a payment short of an item that a running special offer's
/// bundle holds opens this window on that offer in place of the bank. Without a running offer it refuses to open.
class UILimitedOffers : public WindowBase {
    DESCRIBED(UILimitedOffers, WindowBase)

public:
    void Initialize() override;
    /// The offers shown, in the order they were sorted: the one that ends first first.
    const std::vector<Engine::Ref<ILimitedOffer>>& Offers() const { return offers; }
    /// The entry id the row scrolls to when it is next built; -1 for the offer that ends first.
    int32_t FocusedOffer() const { return focusedOffer; }
    /// Centres the row on the view of the offer of that entry, at once; nothing when it has no view.
    void ScrollTo(int32_t offerId);

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void CollectOffers();
    void BuildViews();
    void Refresh();
    void OfferActivated(ILimitedOffer* started);
    void OfferDeactivated(ILimitedOffer* ended);
    bool InterceptBank(int32_t itemId, double count, Engine::Node* requester);
    void CloseClicked() { Close(); }
    std::string CloseKey() const;

    bool interceptBank = true;
    bool autoOpen = true;
    Delay::Priority autoOpenPriority = Delay::Priority::Low;
    int32_t autoOpenDelay = 3;
    LimitedOfferFilter autoOpenFilter;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<LimitedOfferList> viewList;
    Engine::Ref<Engine::ScrollRect> viewsScroller;
    std::vector<Engine::Ref<ILimitedOffer>> offers;
    int32_t focusedOffer = -1;
    /// Owns the delayed opening in the call queue; made only when the window opens itself after a delay.
    Engine::Key autoOpenObject;
};

}  // namespace Dravik
