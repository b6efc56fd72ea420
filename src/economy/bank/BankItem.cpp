/*
 * Fills a row with a bundle for sale and sends a tap on it to the bank. Init replaces the picture,
 * stores the bundle that Clicked will buy, then sets price, goods, sticker, badge and mode. Rows
 * are reused: Deinit drops only the bundle, while the picture and badge copies stay until a later
 * Init replaces or removes them. The click listener lives from OnEnable to OnDisable,
 * independently of whether a bundle is set.
 */
#include "economy/bank/BankItem.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bonuses/BonusBundle.h"
#include "core/numbers/DoubleShortened.h"
#include "economy/bank/UIBank.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(BankItem)

void BankItem::Describe(Engine::Type<BankItem>& type) {
    type.Field("typeImage", &BankItem::typeImage);
    type.Field("countText", &BankItem::countText);
    // Init uses priceText and bg without a null check, unlike the optional parts, so both must be
    // assigned.
    type.Field("priceText", &BankItem::priceText).Required();
    type.Field("id", &BankItem::id);
    type.Field("bg", &BankItem::bg).Required();
    type.Field("bagePlace", &BankItem::bagePlace);
    type.Field("adsSticker", &BankItem::adsSticker);
    type.Field("modeSwitcher", &BankItem::modeSwitcher);
    type.Field("addItemsList", &BankItem::addItemsList);
}

Engine::Node* BankItem::PlaceCopy(const Engine::Node& templ, Engine::Node& parent) {
    Engine::Node* copy = Engine::World::Main().Instantiate(templ, &parent);
    // Scale and position are reset so that the copy does not depend on where the template stood.
    // For a UI node the anchored position is set last and decides the final place. Activation
    // makes a copy of a hidden template visible.
    copy->SetLocalScale(Engine::Vec3(1));
    copy->SetLocalPosition(Engine::Vec3(0));
    if (auto* rect = copy->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    copy->SetActive(true);
    return copy;
}

void BankItem::OnEnable() {
    GUIItem::OnEnable();
    if (auto* button = GetNode().GetComponent<Engine::Button>())
        button->onClick.Listeners().Add(this, &BankItem::Clicked);
}

void BankItem::OnDisable() {
    if (auto* button = GetNode().GetComponent<Engine::Button>())
        button->onClick.Listeners().Remove(this, &BankItem::Clicked);
    GUIItem::OnDisable();
}

// Rows are shown before they are filled, one after another; until then a tap would buy what the row showed last.
void BankItem::Clicked() {
    if (good) UIBank::Buy(good);
}

void BankItem::Deinit() {
    good = nullptr;
    GUIItem::Deinit();
}

void BankItem::Init(BonusBundle* bundle, const Engine::SpriteHandle& icon, Engine::Node* templ, Engine::Node* badge,
                    bool sticker) {
    GUIItem::Init();
    // The row owns the copied picture, so the old copy is destroyed before its reference is
    // overwritten; otherwise it would remain under bg beside the new one.
    if (Engine::Node* previous = itemObject.Get()) previous->Destroy();
    itemObject = templ ? Engine::Ref<Engine::Node>(PlaceCopy(*templ, *bg)) : Engine::Ref<Engine::Node>();
    good = bundle;
    if (Engine::Ui::Image* image = typeImage.Get()) image->SetSprite(icon);
    // A null bundle still gets its picture and icon, but good is now null and taps do nothing.
    if (!bundle) return;
    priceText->SetText(bundle->PriceText());

    const std::vector<Item> goods = bundle->GetItems();
    if (goods.empty()) {
        Engine::Log::Error("[BankItem: " + bundle->ID() + "] The bundle for sale holds no goods");
        return;
    }
    if (Engine::Text* count = countText.Get())
        count->SetText(_DoubleShortenedHelper::ToStringShortened(goods[0].Count()));
    if (GUIList* extras = addItemsList.Get()) {
        extras->Clear();
        // goods[0] is the main item shown by countText, so the extras start at 1 and goods[1]
        // takes list index 0. Goods with a count of 0 or less are not listed.
        for (size_t i = 1; i < goods.size(); ++i) {
            if (goods[i].Count() <= 0) continue;
            if (auto* view = extras->GetItem<ItemPrefab>(static_cast<int>(i) - 1, true))
                view->Init(&goods[i], false, true, true);
        }
    }
    if (Engine::Node* stickerNode = adsSticker.Get()) stickerNode->SetActive(sticker);
    PlaceBadge(badge);
    if (ModeSwitcher* modes = modeSwitcher.Get()) {
        // Only an index above 0 selects the mode named after the bundle; 0 or a negative one ends
        // in "default".
        const int named = modes->ModeIndex(bundle->localisedName());
        if (named > 0)
            modes->Mode(named);
        else
            modes->SetMode("default");
    }
}

void BankItem::PlaceBadge(Engine::Node* badge) {
    if (!badge) {
        if (Engine::Node* current = currentBadge.Get()) current->Destroy();
        currentBadge = {};
        badgeSource.clear();
        return;
    }
    // Badges are compared by template name, so refilling a row with the same badge keeps the
    // existing copy. Two templates sharing a name count as the same badge.
    if (currentBadge && badgeSource == badge->Name()) return;
    if (Engine::Node* current = currentBadge.Get()) current->Destroy();
    Engine::Node* place = bagePlace.Get();
    // Without a bagePlace the badge hangs directly on the row's own node.
    currentBadge = Engine::Ref<Engine::Node>(PlaceCopy(*badge, place ? *place : GetNode()));
    badgeSource = badge->Name();
}

}  // namespace Dravik
