/*
 * Turns an activation into items for the current player. Activate counts it and, once the player
 * is loaded, hands over to the controller, which evaluates the amount and adds the items.
 */
#include "billing/bonuses/BonusAddItem.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BonusAddItem)

void BonusAddItem::Describe(Engine::Type<BonusAddItem>& type) {
    type.Field("item", &BonusAddItem::item).Required();
    type.Field("itemCount", &BonusAddItem::itemCount);
}

int32_t BonusAddItem::ItemCount() {
    return itemCount.EvaluateToInt({{"L", ActivePlayerLevel()},
                                    {"LB", static_cast<double>(Level())},
                                    {"AB", static_cast<double>(ActivationCount())}});
}

void BonusAddItem::Activate(int32_t n) {
    // Counted before the items are given, so "AB" in the amount formula includes this activation.
    // Bonus::Activate is not called, because it would raise the level as well.
    activationCount += n;
    const Player* player = Player::Current();
    if (player && player->Loaded()) BonusAddItemController::Use(*this);
}

bool BonusAddItemController::Use(BonusAddItem& bonus) {
    if (!bonus.CanUse()) return false;
    PlayerItems* items = PlayerItems::Current();
    return items && items->AddItem(bonus.item, bonus.ItemCount(), nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
}

}  // namespace Dravik
