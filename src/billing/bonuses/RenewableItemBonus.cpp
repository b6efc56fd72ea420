/*
 * Feeds the state of one bonus into the regenerating items' formulas as the argument "B". Bundle
 * activation and end both lead to UpdateRenewableItems, which renews the argument collector and
 * queues a recalculation. All hooks share one owner key, so Uninstall can drop them without
 * keeping handles.
 */
#include "billing/bonuses/RenewableItemBonus.h"

#include "base/Key.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/queue/Delay.h"
#include "items/renewable/RenewableItemManager.h"

namespace Dravik {

namespace {
const Engine::Key kBonusOwner("RenewableItemBonus");

void CollectBonusArguments(Expression::Arguments& arguments) {
    const RenewableItemManager* manager = RenewableItemManager::Instance();
    const Bonus* bonus = manager ? BonusManagerController::GetBonus(manager->renewableBonus) : nullptr;
    // An id that names no bonus leaves "B" out altogether, unlike an inactive bonus, which adds it
    // as 0.
    if (bonus) arguments.push_back({"B", bonus->IsActive() ? 1.0 : 0.0});
}
}  // namespace

void RenewableItemBonus::Install() {
    Uninstall();
    GoodBundleController::OnActivate.Add(kBonusOwner, [](GoodBundle*) { UpdateRenewableItems(); });
    GoodBundleController::OnDeactivate.Add(kBonusOwner, [](GoodBundle*) { UpdateRenewableItems(); });
    UpdateRenewableItems();
}

void RenewableItemBonus::Uninstall() {
    GoodBundleController::OnActivate.RemoveAll(kBonusOwner);
    GoodBundleController::OnDeactivate.RemoveAll(kBonusOwner);
    RenewableItemManager::OnCollectArguments.RemoveAll(kBonusOwner);
}

void RenewableItemBonus::UpdateRenewableItems() {
    // One subscription, after the manager's own arguments.
    RenewableItemManager::OnCollectArguments.RemoveAll(kBonusOwner);
    RenewableItemManager::OnCollectArguments.Add(kBonusOwner, &CollectBonusArguments);
    // Asks for the manager only when the delayed call runs, so no pointer is held across the delay
    // and a missing manager is skipped.
    Delay::Call([] {
        if (RenewableItemManager* manager = RenewableItemManager::Instance()) manager->UpdateArguments();
    });
}

}  // namespace Dravik
