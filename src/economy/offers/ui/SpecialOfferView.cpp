/*
 * Fills the controls of one special offer and keeps its countdown running. Init reads bundles,
 * prices and discount from the offer, then subscribes RefreshTimer to the clock; Deinit and
 * OnDestroy both end that subscription. The `ticking` flag records whether the subscription
 * exists, so these calls may come in varying order or repeat.
 */
#include "economy/offers/ui/SpecialOfferView.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/GoodBundle.h"
#include "core/clock/Clocks.h"
#include "economy/special/SpecialOffer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/sliders/UIValueSlider.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(SpecialOfferView)

void SpecialOfferView::Describe(Engine::Type<SpecialOfferView>& type) {
    type.Field("purchaseButton", &SpecialOfferView::purchaseButton);
    type.Field("oldPrice", &SpecialOfferView::oldPrice);
    type.Field("newPrice", &SpecialOfferView::newPrice);
    type.Field("discountText", &SpecialOfferView::discountText);
    type.Field("discountPattern", &SpecialOfferView::discountPattern);
    type.Field("mainItem", &SpecialOfferView::mainItem);
    type.Field("timer", &SpecialOfferView::timer);
    type.Field("items", &SpecialOfferView::items);
    type.Method("Purchase", &SpecialOfferView::Purchase);
}

void SpecialOfferView::OnCreate() {
    GUIItem::OnCreate();
    if (Engine::Button* button = purchaseButton.Get())
        button->onClick.Listeners().Add(this, &SpecialOfferView::Purchase);
    // Reads the current offer instead of just disabling the button, so the state is right whether
    // Init has run already or not.
    EnablePurchase(Special() && Special()->MainBundle());
}

void SpecialOfferView::EnablePurchase(bool enabled) {
    if (Engine::Button* button = purchaseButton.Get()) button->SetInteractable(enabled);
}

void SpecialOfferView::OnDestroy() {
    if (ticking) Clocks::OnTick.Remove(this, &SpecialOfferView::RefreshTimer);
    ticking = false;
    if (Engine::Button* button = purchaseButton.Get()) button->onClick.Listeners().RemoveAll(this);
    GUIItem::OnDestroy();
}

// Null both when no offer is set and when the offer is of another kind; callers treat the two
// alike.
SpecialOffer* SpecialOfferView::Special() const { return dynamic_cast<SpecialOffer*>(Offer()); }

void SpecialOfferView::Init(ILimitedOffer* shown) {
    LimitedOfferView::Init(shown);
    SpecialOffer* special = Special();
    if (!special) {
        EnablePurchase(false);
        return;
    }
    GoodBundle* main = special->MainBundle();
    GoodBundle* base = special->BaseBundle();
    EnablePurchase(main != nullptr);
    const int32_t sale = special->SaleAmount();
    // SaleAmount is -1 when the two prices can't be compared and 0 or less when the main bundle
    // isn't cheaper. In those cases the old price and the discount are hidden and emptied, so
    // nothing stays from an offer shown earlier.
    if (Engine::Text* text = oldPrice.Get()) {
        text->GetNode().SetActive(sale > 0 && base);
        text->SetText(sale > 0 && base ? base->PriceText() : std::string());
    }
    if (Engine::Text* text = newPrice.Get()) text->SetText(main ? main->PriceText() : std::string());
    if (Engine::Text* text = discountText.Get()) {
        text->GetNode().SetActive(sale > 0);
        text->SetText(sale > 0 ? ItemPrefab::FormatMask(discountPattern, {std::to_string(sale)}) : std::string());
    }
    // The full offer length is passed here along with the time left; later ticks pass the time
    // left alone.
    if (UITimeSlider* slider = timer.Get())
        slider->Set(static_cast<double>(special->EndTime() - Clocks::time()), special->OfferTime(), true);
    RefreshTimer();
    // Init may run again for another offer without a Deinit between, and the flag keeps the
    // listener from being added twice.
    if (!ticking) Clocks::OnTick.Add(this, &SpecialOfferView::RefreshTimer);
    ticking = true;
    FillItems(*special);
}

void SpecialOfferView::FillItems(SpecialOffer& special) {
    GoodBundle* main = special.MainBundle();
    std::vector<GoodBundle::ItemRange> goods = main ? main->ExtendedGetItems() : std::vector<GoodBundle::ItemRange>{};
    // The main item leaves the list so that it isn't shown twice. Without a mainItem control it
    // stays among the others.
    if (!goods.empty() && special.IsFirstItemMain() && mainItem) {
        mainItem->GetNode().SetActive(true);
        mainItem->Init(&goods.front().item, false, true, false);
        goods.erase(goods.begin());
    }
    GUIList* list = items.Get();
    if (!list) return;
    list->Clear();
    for (size_t i = 0; i < goods.size(); ++i) {
        // Items are asked for by numbers from 1, so goods[0] goes to item 1.
        auto* view = list->GetItem<ItemPrefab>(static_cast<int>(i + 1), true);
        if (!view) continue;
        const GoodBundle::ItemRange& good = goods[i];
        // A fixed amount shows the item itself; a range such as 2 to 5 passes both bounds as text
        // instead.
        if (good.minCount == good.maxCount)
            view->Init(&good.item, false, true, false);
        else
            view->Init(good.item.Data(), {std::to_string(good.minCount), std::to_string(good.maxCount)}, true, false);
    }
}

void SpecialOfferView::RefreshTimer() {
    SpecialOffer* special = Special();
    if (!special) return;
    // The offer is ended by a queued call, so a tick can come after its end time; the clamp then
    // shows 0 rather than a negative time.
    if (UITimeSlider* slider = timer.Get())
        slider->Set(static_cast<double>(std::max<int64_t>(0, special->EndTime() - Clocks::time())), false);
}

void SpecialOfferView::Deinit() {
    if (ticking) Clocks::OnTick.Remove(this, &SpecialOfferView::RefreshTimer);
    // Clearing the flag lets a later Init subscribe again.
    ticking = false;
    // The window still shows the view while it closes; what it showed can no longer be bought.
    EnablePurchase(false);
    LimitedOfferView::Deinit();
}

void SpecialOfferView::Purchase() {
    SpecialOffer* special = Special();
    GoodBundle* main = special ? special->MainBundle() : nullptr;
    if (!main) {
        Engine::Log::Error("Special offer is null");
        return;
    }
    BundleShop::Buy(*main);
}

}  // namespace Dravik
