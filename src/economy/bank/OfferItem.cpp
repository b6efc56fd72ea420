/*
 * Presents one offer, optionally compared with a base bundle, and buys it through BundleShop.
 * SetOfferInfo does the whole refill: it clears the reward list and discount texts, works out the
 * sale with SaleOf, then sets picture, name and goods. The first good is the main item, and the
 * rest go to the virtual AddRewardsInPanel, which lets a subclass decide what the list shows. Buy
 * acts on the bundle stored by the latest SetOfferInfo.
 */
#include "economy/bank/OfferItem.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bonuses/BonusBundle.h"
#include "billing/bundles/BundleShop.h"
#include "core_ext/localization/Language.h"
#include "economy/bank/BankItem.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(OfferItem)

void OfferItem::Describe(Engine::Type<OfferItem>& type) {
    type.Field("itemImage", &OfferItem::itemImage);
    type.Field("newPriceText", &OfferItem::newPriceText);
    type.Field("oldPriceText", &OfferItem::oldPriceText);
    type.Field("offerNameText", &OfferItem::offerNameText);
    type.Field("offerSaleCountText", &OfferItem::offerSaleCountText);
    type.Field("countText", &OfferItem::countText);
    type.Field("typeImage", &OfferItem::typeImage);
    type.Field("rewards", &OfferItem::rewards);
    type.Field("InstantiateIcon", &OfferItem::InstantiateIcon);
    type.Field("modeSwitcher", &OfferItem::modeSwitcher);
    type.Field("buyButton", &OfferItem::buyButton);
    type.Field("defaultOfferName", &OfferItem::defaultOfferName);
    type.Method("Buy", &OfferItem::Buy);
}

int32_t OfferItem::SaleOf(float offerPrice, float basePrice) {
    // Guards the division and treats a free base as no discount.
    if (basePrice <= 0) return 0;
    // Rounds down: 2 against a base of 3 gives 33.3 and so 33, while 9.95 against 10 gives 0.5 and
    // so 0.
    return static_cast<int32_t>(std::floor((basePrice - offerPrice) * 100.0f / basePrice));
}

void OfferItem::OnEnable() {
    if (Engine::Button* button = buyButton.Get()) button->onClick.Listeners().Add(this, &OfferItem::Buy);
}

void OfferItem::OnDisable() {
    if (Engine::Button* button = buyButton.Get()) button->onClick.Listeners().RemoveAll(this);
}

void OfferItem::Buy() {
    if (!good) {
        Engine::Log::Error("Bundle do not exists");
        return;
    }
    BundleShop::Buy(*good);
}

void OfferItem::SetOfferInfo(GoodBundle* offer, GoodBundle* base) {
    // Stored even when null, so that Buy on an emptied row logs an error and does not buy the
    // previous offer.
    good = offer;
    if (Engine::Text* text = newPriceText.Get()) text->SetText(offer ? offer->PriceText() : std::string());
    // A reused row starts empty, so that nothing of the previous offer stays.
    if (GUIList* list = rewards.Get()) list->Clear();
    if (Engine::Text* text = offerSaleCountText.Get()) text->SetText("");
    if (Engine::Text* text = oldPriceText.Get()) text->SetText("");
    if (!offer) return;

    const int32_t sale = base ? SaleOf(offer->Price(), base->Price()) : 0;
    // A saving below one percent counts as none: both discount texts stay blank, as cleared above,
    // and the switcher gets mode 1. A sale of 33 fills the mask as "-33%", shows the old price and
    // selects mode 0.
    if (sale >= 1) {
        if (Engine::Text* text = offerSaleCountText.Get())
            text->SetText(ItemPrefab::FormatMask("-{0}%", {std::to_string(sale)}));
        if (Engine::Text* text = oldPriceText.Get()) text->SetText(base->PriceText());
    }
    if (ModeSwitcher* modes = modeSwitcher.Get()) modes->Mode(sale == 0 ? 1 : 0);

    if (Engine::Node* holder = itemImage.Get(); holder && InstantiateIcon) {
        // Everything under the holder goes, including content that was not placed by this row, so
        // itemImage must hold nothing that has to survive a refill.
        for (const auto& child : holder->Children()) child->Destroy();
        itemObject = {};
        // Only a BonusBundle carries a picture name here; for other offers, or an empty name, the
        // holder stays empty.
        auto* bonusBundle = dynamic_cast<BonusBundle*>(offer);
        if (bonusBundle && !bonusBundle->Image().empty())
            itemObject = Engine::Ref<Engine::Node>(
                BankItem::PlaceCopy(Engine::Assets::Main().Prefab(bonusBundle->Image()), *holder));
    }

    if (Engine::Text* text = offerNameText.Get())
        text->SetText(Language::Has(offer->ID()) ? Language::Get(offer->ID()) : Language::Get("superoffer_title"));

    std::vector<Item> goods = offer->GetItems();
    if (goods.empty()) {
        if (Engine::Ui::Image* image = typeImage.Get()) image->GetNode().SetActive(false);
        if (Engine::Text* text = countText.Get()) text->SetText("");
        return;
    }
    if (Engine::Ui::Image* image = typeImage.Get()) {
        // Needed on reused rows, because an earlier offer without goods has hidden this node.
        image->GetNode().SetActive(true);
        if (const ItemData* entry = goods[0].Data()) image->SetSprite(entry->Icon());
    }
    if (Engine::Text* text = countText.Get()) text->SetText(ItemPrefab::PlainNumber(goods[0].Count()));
    if (goods.size() > 1) {
        // Drops the main item, already shown by typeImage and countText, so that the list does not
        // repeat it. Three goods leave two rewards.
        goods.erase(goods.begin());
        AddRewardsInPanel(goods);
    }
}

void OfferItem::AddRewardsInPanel(const std::vector<Item>& goods) {
    GUIList* list = rewards.Get();
    if (!list) return;
    // Clears again although SetOfferInfo did so, since this method can also be called on its own.
    list->Clear();
    for (size_t i = 0; i < goods.size(); ++i)
        if (auto* view = list->GetItem<ItemPrefab>(static_cast<int>(i), true)) view->Init(&goods[i], false, true, true);
}

}  // namespace Dravik
