/*
 * Shows how much of an item is needed, prices the part the player lacks and starts its purchase.
 * The Init that takes an item stores the needed count, callback, source node and tag; the
 * colour-and-text Init then keeps or clears them by what the player owns. Both buttons lead to
 * BuyItem, which opens the bank for a currency and hands anything else to Payment.
 */
#include "windows/items/BuyItemPrefab.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"

namespace Dravik {

DESCRIBE(BuyItemPrefab)

void BuyItemPrefab::Describe(Engine::Type<BuyItemPrefab>& type) {
    type.Field("BuyItemButton", &BuyItemPrefab::BuyItemButton);
    type.Field("BuyItemAltButton", &BuyItemPrefab::BuyItemAltButton);
    type.Field("Price", &BuyItemPrefab::Price);
    type.Method("BuyItem", &BuyItemPrefab::BuyItem);
}

namespace {

bool IsCurrency(const DatabaseEntry* entry) {
    const auto* item = dynamic_cast<const ItemData*>(entry);
    return item && item->IsCurrency();
}

}  // namespace

void BuyItemPrefab::OnCreate() {
    MarkedItemPrefab::OnCreate();
    for (Engine::Button* button : {BuyItemButton.Get(), BuyItemAltButton.Get()})
        if (button) button->onClick.Listeners().Add(this, &BuyItemPrefab::BuyItem);
}

double BuyItemPrefab::Owned() const {
    PlayerItems* held = PlayerItems::Current();
    return held && Entry() ? held->ItemCount(Entry()->ID()) : 0;
}

void BuyItemPrefab::Init(const Item* item, std::function<void()> buy, Engine::Node* source, const std::string& tag) {
    if (!item) {
        ItemPrefab::Init(static_cast<DatabaseEntry*>(nullptr), "", true, true);
        return;
    }
    PlayerItems* held = PlayerItems::Current();
    const double owned = held ? held->ItemCount(item->id()) : 0;
    MarkedItemPrefab::Init(static_cast<DatabaseEntry*>(item->Data()), item->Count(), owned, true, true);
    // Stored only after the base redraw: the colour-and-text override below can clear these
    // fields, so values set earlier would be lost if the base call passes through it.
    buyObject = Engine::Ref<Engine::Node>(source);
    initialCount = item->Count();
    onBuy = std::move(buy);
    paymentTag = tag;
    ChooseLook(owned >= item->Count());
    UpdatePrice();
}

void BuyItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                         bool useFontColorSettings) {
    MarkedItemPrefab::Init(shown, color, text, isActive, useFontColorSettings);
    // With 10 needed and 4 owned, the purchase stays pending and its price is renewed; at 10 owned
    // it is dropped and the callback released.
    if (Owned() < initialCount) {
        UpdatePrice();
    } else {
        initialCount = 0;
        buyObject = {};
        onBuy = nullptr;
        paymentTag.clear();
    }
    ChooseLook(isActive);
}

void BuyItemPrefab::ChooseLook(bool complete) {
    if (!modes) return;
    // Completion is checked first, so a currency the player has enough of gets the complete look,
    // not the currency one.
    if (complete)
        SetLook(static_cast<int>(ItemMode::TaskComplete));
    else
        SetLook(static_cast<int>(IsCurrency(Entry()) ? ItemMode::Currency : ItemMode::TaskNotComplete));
}

void BuyItemPrefab::UpdatePrice() {
    Engine::Text* label = Price.Get();
    if (!label || !Entry() || IsCurrency(Entry())) return;
    // Prices only the shortage: 10 needed and 4 owned gives the price of 6. A currency leaves the
    // label untouched.
    const Item missing(Entry()->ID(), initialCount - Owned());
    label->SetText(_DoubleShortenedHelper::ToStringShortened(GamePricing::ItemPrice(&missing)));
}

void BuyItemPrefab::BuyItem() {
    if (!Entry()) return;
    if (IsCurrency(Entry())) {
        Payment::ShowBank(Entry()->ID(), 0, nullptr);
        return;
    }
    // The copy keeps the callback alive if a redraw clears onBuy before the purchase ends, and the
    // closure does not depend on this view.
    std::function<void()> bought = onBuy;
    Payment::PurchaseShortage(
        {Item(Entry()->ID(), initialCount)},
        [bought] {
            if (bought) bought();
        },
        {}, buyObject.Get(), false, PaymentTag(paymentTag));
}

void BuyItemPrefab::ShowMark(float delay) {
    if (modes) SetLook(static_cast<int>(ItemMode::TaskComplete));
    MarkedItemPrefab::ShowMark(delay);
}

}  // namespace Dravik
