/*
 * Fills one sample view of each kind with fixed items and the player's current counts, and shows a
 * floating message on request. OnStart launches a routine that waits for the player to load and
 * then calls Fill. Fill is also published by name, and each call sets the views up again from the
 * counts of that moment.
 */
#include "windows/gallery/ItemViewsShowcase.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "player/Player.h"
#include "windows/soaring/SoaringTextItems.h"

namespace Dravik {

DESCRIBE(ItemViewsShowcase)

void ItemViewsShowcase::Describe(Engine::Type<ItemViewsShowcase>& type) {
    type.Field("plain", &ItemViewsShowcase::plain);
    type.Field("marked", &ItemViewsShowcase::marked);
    type.Field("buy", &ItemViewsShowcase::buy);
    type.Field("clickable", &ItemViewsShowcase::clickable);
    type.Field("custom", &ItemViewsShowcase::custom);
    type.Field("badge", &ItemViewsShowcase::badge);
    type.Method("Fill", &ItemViewsShowcase::Fill);
    type.Method("ShowToast", &ItemViewsShowcase::ShowToast);
}

namespace {

// Ids of the item table.
constexpr int32_t Coins = 0, Gems = 1, Wood = 4, Bread = 10, Croissant = 11, Tulip = 103;

// Gives zero without a player, since Fill can be called before the wait has ended.
double Held(int32_t id) {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->ItemCount(id) : 0;
}

}  // namespace

void ItemViewsShowcase::OnStart() { StartRoutine(FillWhenLoaded()); }

Engine::Routine ItemViewsShowcase::FillWhenLoaded() {
    // Asks for the current player on every check, so one that appears or is replaced during the
    // wait is noticed.
    auto loaded = [] {
        const Player* player = Player::Current();
        return player && player->IsLoaded();
    };
    Engine::Until ready(loaded);
    co_await ready;
    Fill();
}

void ItemViewsShowcase::Fill() {
    if (ItemPrefab* view = plain.Get()) view->Init(Item::Get(Bread), 4, Held(Bread), true, true);
    if (MarkedItemPrefab* view = marked.Get()) view->Init(Item::Get(Coins), 100, Held(Coins), 0.3f, true, true);
    if (BuyItemPrefab* view = buy.Get()) {
        // Asks for three more than the player has: with 5 wood held the view wants 8, so it shows
        // a shortage whatever the stock.
        const Item wanted(Wood, Held(Wood) + 3);
        view->Init(&wanted, std::function<void()>(), &view->GetNode(), "gallery");
    }
    if (ClickableItemPrefab* view = clickable.Get()) view->Init(Croissant, 1, 3);
    if (ItemPrefabCustom* view = custom.Get()) view->Init(Item(Tulip, 2), "");
    if (BadgeItemPrefab* view = badge.Get()) {
        view->Init(Item::Get(Gems), _DoubleShortenedHelper::ToStringShortened(Held(Gems)), true, true);
        // SetBadge takes a pointer to the text, so the text needs a named string to point at.
        const std::string mark = "!";
        view->SetBadge(true, &mark);
    }
}

// The amounts are samples for the message; nothing here adds them to the player's items.
void ItemViewsShowcase::ShowToast() {
    SoaringTextItems::Show({Item(Coins, 400), Item(Gems, 2), Item(Bread, 1)},
                           ExLocalization::Localize("items_toast_text"), 2.5f);
}

}  // namespace Dravik
