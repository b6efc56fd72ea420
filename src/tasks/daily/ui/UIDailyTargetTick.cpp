/*
 * Ties an element's mark to the daily orders: store changes and finished loads ask the base class
 * to refresh, and Wants supplies the answer for one item.
 */
#include "tasks/daily/ui/UIDailyTargetTick.h"

#include "base/Describe.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(UIDailyTargetTick)
void UIDailyTargetTick::Describe(Engine::Type<UIDailyTargetTick>&) {}

void UIDailyTargetTick::Listen() {
    Tasks::OnGlobalUpdate.Add(this, &UIDailyTargetTick::OrdersChanged);
    Player::OnLoadFinished.Add(this, &UIDailyTargetTick::LoadFinished);
}

void UIDailyTargetTick::StopListening() {
    Tasks::OnGlobalUpdate.Remove(this, &UIDailyTargetTick::OrdersChanged);
    Player::OnLoadFinished.Remove(this, &UIDailyTargetTick::LoadFinished);
}

void UIDailyTargetTick::OrdersChanged(Tasks*) { Refresh(); }
void UIDailyTargetTick::LoadFinished(Dravik::Player*, bool) { Refresh(); }

// Holds no link between calls. Without a notice board the null test gives false before Asks is
// reached.
bool UIDailyTargetTick::Wants(const ItemData& item) const {
    const EntityDailyTargets* targets = EntityDailyTargets::OfPlayer(Player::Current());
    return targets && targets->Asks(item);
}

}  // namespace Dravik
