#pragma once
// The view of the special offer: its bundle, the old and new price and the time left.
#include <string>

#include "base/Ref.h"
#include "economy/offers/ui/LimitedOfferView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ItemPrefab;
class SpecialOffer;
class UITimeSlider;

/// Shows a special offer: the goods of the bundle it sells (the first one apart when the offer says so), its price,
/// the base bundle's dearer price and the discount, and the time left, counted down every second. Its button asks
/// the store for the bundle, which grants it and ends the offer only once the sale completes. The button takes taps
/// only while an offer with a bundle is shown, so a window that lets its offer go as it closes offers nothing to buy;
/// a purchase without an offer or a bundle logs "Special offer is null" and does nothing else.
class SpecialOfferView : public LimitedOfferView {
    DESCRIBED(SpecialOfferView, LimitedOfferView)

public:
    void Init(ILimitedOffer* shown) override;
    void Deinit() override;
    void Purchase();
    SpecialOffer* Special() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RefreshTimer();
    void FillItems(SpecialOffer& special);
    void EnablePurchase(bool enabled);

    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Text> oldPrice;
    Engine::Ref<Engine::Text> newPrice;
    Engine::Ref<Engine::Text> discountText;
    std::string discountPattern = "-{0}%";
    Engine::Ref<ItemPrefab> mainItem;
    Engine::Ref<UITimeSlider> timer;
    Engine::Ref<GUIList> items;
    bool ticking = false;
};

}  // namespace Dravik
