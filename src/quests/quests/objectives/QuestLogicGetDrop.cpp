/*
 * Draws an item the player has to hold in some number, then takes it when the act ends. OnGenerate
 * filters the list by player level and lets the variant object fix item and count, which are saved
 * with it. OnStart compares the held amount with that target and, if it falls short, leaves the
 * waiting to CheckItem. OnOwnerEnd unsubscribes and removes the items.
 */
#include "quests/quests/objectives/QuestLogicGetDrop.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/values/ItemCodec.h"
#include "quests/quests/QuestActionsOrder.h"

namespace Dravik {

DESCRIBE(QuestLogicGetDrop_Objective)
void QuestLogicGetDrop_Objective::Describe(Engine::Type<QuestLogicGetDrop_Objective>& type) {
    type.Field("Koef", &QuestLogicGetDrop_Objective::Koef);
}

DESCRIBE_NESTED(QuestLogicGetDrop::ItemLevelInfo, ItemLevelInfo)
void QuestLogicGetDrop::ItemLevelInfo::Describe(Engine::Type<ItemLevelInfo>& type) {
    type.Field("Item", &ItemLevelInfo::Item);
    type.Field("MinLevel", &ItemLevelInfo::MinLevel);
}

DESCRIBE(QuestLogicGetDrop)
void QuestLogicGetDrop::Describe(Engine::Type<QuestLogicGetDrop>& type) {
    type.Field("Objectives", &QuestLogicGetDrop::Objectives);
    type.Field("PossibleItems", &QuestLogicGetDrop::PossibleItems);
    type.Field("RewardPerItem", &QuestLogicGetDrop::RewardPerItem);
}

const Dravik::Item& QuestLogicGetDrop_Objective::Target() {
    // The fallback is stored on first use, so even a read through ShouldAbandon or Serialize fixes
    // it as the target until Generate or Deserialize replaces it.
    if (!target) {
        const ItemDatabase* items = ItemDatabase::Instance();
        target = Dravik::Item(items ? items->basicCurrencyId() : -1, 1);
    }
    return *target;
}

void QuestLogicGetDrop_Objective::Generate(const ItemData* item, size_t choices) {
    // With Koef at 30, four choices give 7.5, rounded up to 8, and a single choice gives 30. The
    // count never drops below 1, and zero choices are treated as one to avoid dividing by zero.
    if (!item) return;
    // A uniform draw among the choices makes each one that much rarer; the count follows.
    const double count = std::ceil(static_cast<double>(Koef) / static_cast<double>(std::max<size_t>(choices, 1)));
    target = Dravik::Item(item, std::max(1.0, count));
}

std::optional<JsonObject> QuestLogicGetDrop_Objective::Serialize() {
    std::optional<JsonObject> json = Objective::Serialize();
    Dravik::Item item = Target();
    if (std::optional<JsonObject> written = item.Serialize()) json->Set("i", std::move(*written));
    return json;
}

void QuestLogicGetDrop_Objective::Deserialize(const JsonObject* data) {
    Objective::Deserialize(data);
    const JsonValue* stored = data ? data->Find("i") : nullptr;
    // A save without a readable item leaves the current target as it is.
    if (const JsonObject* item = stored ? stored->TryObject() : nullptr) target = Dravik::Item(*item);
}

void QuestLogicGetDrop::OnGenerate() {
    if (!obj) return;
    const int32_t level = Player::Current() ? Player::Current()->level() : 0;
    std::vector<const ItemData*> available;
    // Without a player the level is 0. Entries whose item is unknown are left out and so don't
    // lower the count, while an item listed twice is twice as likely and counts as two choices.
    for (const ItemLevelInfo& info : PossibleItems)
        if (level >= info.MinLevel)
            if (const ItemData* data = Dravik::Item::Get(info.Item)) available.push_back(data);
    if (available.empty()) return;
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(available.size()));
    obj->Generate(available[static_cast<size_t>(index)], available.size());
}

bool QuestLogicGetDrop::ShouldAbandon() {
    if (!obj) return false;
    const Dravik::Item& target = obj->Target();
    return !target.Data() || target.Count() <= 0;
}

void QuestLogicGetDrop::OnStart() {
    PlayerItems* items = PlayerItems::Current();
    if (!items || !obj) return;
    // What the player already holds counts, so the objective can complete at once without
    // subscribing.
    if (items->ItemCount(obj->Target().id()) >= obj->Target().Count()) {
        Complete();
        return;
    }
    items->ItemsUpdatedEvent.Remove(this, &QuestLogicGetDrop::CheckItem);
    items->ItemsUpdatedEvent.Add(this, &QuestLogicGetDrop::CheckItem);
    itemsSubscribed = Engine::Ref<Engine::Object>(items);
}

// The size of the change doesn't matter, as the held amount is read afresh. The subscription lasts
// until OnOwnerEnd, so the IsPlaying check stops later updates from completing the objective
// again.
void QuestLogicGetDrop::CheckItem(int32_t id, double) {
    if (!obj || id != obj->Target().id()) return;
    OnProgressUpdate.Raise();
    PlayerItems* items = PlayerItems::Current();
    if (items && IsPlaying() && items->ItemCount(id) >= obj->Target().Count()) Complete();
}

void QuestLogicGetDrop::OnOwnerEnd() {
    // Unsubscribing comes before the removal below, so taking the items does not call CheckItem,
    // and before the early return, so it happens in both cases.
    if (auto* items = dynamic_cast<PlayerItems*>(itemsSubscribed.Get()))
        items->ItemsUpdatedEvent.Remove(this, &QuestLogicGetDrop::CheckItem);
    itemsSubscribed = {};
    QuestActions* act = OwnerActions();
    // Putting the quest away (quests switched off) keeps the items for when it comes back.
    if (act && act->Orders && act->Orders->IsDestroying) return;
    if (PlayerItems* items = PlayerItems::Current(); items && obj)
        items->RemoveItem(obj->Target().id(), obj->Target().Count());
}

std::optional<std::vector<Dravik::Item>> QuestLogicGetDrop::GetBonusReward() {
    if (!obj || RewardPerItem.empty()) return std::nullopt;
    const double count = obj->Target().Count();
    std::vector<Dravik::Item> bonus;
    // Each reward is scaled by the target count and rounded up on its own: 0.25 per item with a
    // target of 10 gives 2.5, paid as 3.
    for (const Dravik::Item& each : RewardPerItem) bonus.emplace_back(each.id(), std::ceil(each.Count() * count));
    return bonus;
}

std::optional<QuestActions::Objective> QuestLogicGetDrop::GetObjectivesInfo() {
    if (!obj) return std::nullopt;
    const Dravik::Item& target = obj->Target();
    const ItemData* data = target.Data();
    PlayerItems* items = PlayerItems::Current();
    return QuestActions::Objective(
        this, Language::Get("QuestGetDrop") + ": " + ExLocalization::CapitalLocalize(data ? data->Name() : ""),
        Language::Get("QuestGetDrop_hint"), Engine::SpriteHandle(), items ? items->ItemCount(target.id()) : 0,
        target.Count());
}

}  // namespace Dravik
