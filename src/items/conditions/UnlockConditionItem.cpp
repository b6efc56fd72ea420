/*
 * Compares the player's holding of one item with a required count and keeps the condition's truth
 * in step with it. Loading a player subscribes to the global item event and checks once; later
 * events for the same item repeat the check. The change carried by an event is ignored, because
 * the count is read afresh from PlayerItems.
 */
#include "items/conditions/UnlockConditionItem.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE_ENUM(UnlockConditionItemMode, {"LessAndEqual", 0}, {"More", 1})
DESCRIBE(UnlockConditionItem)

void UnlockConditionItem::Describe(Engine::Type<UnlockConditionItem>& type) {
    type.Field("requiredItem", &UnlockConditionItem::requiredItem).Required();
    type.Field("mode", &UnlockConditionItem::mode);
}

void UnlockConditionItem::OnLoaded(Dravik::Player&) {
    PlayerItems::OnGlobalItemsUpdate.Add(this, &UnlockConditionItem::ItemUpdated);
    CheckItems();
}

void UnlockConditionItem::OnUnloaded(Dravik::Player&) {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UnlockConditionItem::ItemUpdated);
}

// The event is static and outlives this object, so the handler must also be removed when the
// condition ends while a player is still loaded.
void UnlockConditionItem::OnDeInit() {
    ConditionPlayer::OnDeInit();
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UnlockConditionItem::ItemUpdated);
}

void UnlockConditionItem::ItemUpdated(int32_t id, double, Engine::Node*) {
    if (id == requiredItem.id()) CheckItems();
}

void UnlockConditionItem::CheckItems() {
    PlayerItems* items = PlayerItems::Current();
    // Without a current player the holding is taken as 0. For a needed count of 5, holding 5
    // satisfies LessAndEqual and holding 6 satisfies More.
    const double owned = items ? items->ItemCount(requiredItem.id()) : 0;
    const double needed = requiredItem.GetCount({});
    SetIsTrue(mode == Mode::More ? owned > needed : owned <= needed);
}

}  // namespace Dravik
