/*
 * Ties the regenerating items to the current player's profile. A load collects the formula
 * arguments once and activates the items with them and their saved timers; a save gathers the
 * timers again, and an unload or the manager's end deactivates the items. A level-up or a call of
 * UpdateRenewableItems collects the arguments anew and hands them to the items. The argument event
 * is static, so what this object subscribes has to be removed in OnDestroy.
 */
#include "items/renewable/RenewableItemManager.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "player/PlayerData.h"

namespace Dravik {

DESCRIBE(RenewableItemManager)

void RenewableItemManager::Describe(Engine::Type<RenewableItemManager>& type) {
    type.Field("items", &RenewableItemManager::items);
    type.Field("renewableBonus", &RenewableItemManager::renewableBonus);
}

void RenewableItemManager::OnCreate() {
    instance = Engine::Ref<RenewableItemManager>(this);
    Engine::Ref<RenewableItemManager> self(this);
    // Clears whatever an earlier instance left under the key, so that the key has one pair of
    // handlers, those of this instance.
    PlayerData::SerializationUnsubscribe(SaveKey);
    PlayerData::SerializationSubscribe(
        SaveKey, [self](Dravik::Player& player) { return self ? self->Serialize(player) : std::nullopt; },
        [self](Dravik::Player& player, const JsonValue* data) {
            if (self) self->Deserialize(player, data);
        },
        PlayerData::Pass::Default, false);
    Player::OnUnload.Add(this, &RenewableItemManager::OnUnload);
    Player::OnLevelUp.Add(this, &RenewableItemManager::OnLevelUp);
    // Subscribed before the bonus provider, which UpdateRenewableItems adds below; this order puts
    // "L" ahead of "B" in the list.
    OnCollectArguments.Add(this, &RenewableItemManager::CollectCommonArguments);
    UpdateRenewableItems();
}

void RenewableItemManager::UpdateRenewableItems() {
    // Removing first keeps a repeated call from subscribing the provider twice, which would put
    // "B" in the list twice.
    OnCollectArguments.Remove(this, &RenewableItemManager::CollectBonusArguments);
    OnCollectArguments.Add(this, &RenewableItemManager::CollectBonusArguments);
    Engine::Ref<RenewableItemManager> self(this);
    // The reference is tested when the delayed call runs, since the manager may be gone by then.
    Delay::Call([self] {
        if (self) self->UpdateArguments();
    });
}

void RenewableItemManager::OnDestroy() {
    Player::OnUnload.Remove(this, &RenewableItemManager::OnUnload);
    Player::OnLevelUp.Remove(this, &RenewableItemManager::OnLevelUp);
    OnCollectArguments.Remove(this, &RenewableItemManager::CollectCommonArguments);
    OnCollectArguments.Remove(this, &RenewableItemManager::CollectBonusArguments);
    PlayerData::SerializationUnsubscribe(SaveKey);
    for (auto& item : items) {
        if (item) item->Deactivate();
    }
}

RenewableItemBase* RenewableItemManager::GetRenewableItem(const ItemData* data) {
    if (!instance || !data) return nullptr;
    for (auto& item : instance->items) {
        if (item && item->Item() == data) return item.get();
    }
    return nullptr;
}

void RenewableItemManager::CollectCommonArguments(Expression::Arguments& arguments) {
    const Dravik::Player* player = Player::Current();
    // Without a current player the level counts as 0, so formulas that use "L" still find it.
    arguments.push_back({"L", player ? static_cast<double>(player->level()) : 0.0});
}

void RenewableItemManager::CollectBonusArguments(Expression::Arguments& arguments) {
    const std::optional<bool> active = bonusActivity ? bonusActivity(renewableBonus) : std::nullopt;
    // Also taken while no bonusActivity function is set; the list then holds no "B" at all, which
    // differs from a "B" of 0 for an inactive bonus.
    if (!active) return;
    arguments.push_back({"B", *active ? 1.0 : 0.0});
    for (auto& item : items) {
        if (item) item->UpdateArguments(arguments);
    }
}

Expression::Arguments RenewableItemManager::CollectArguments() {
    // The list is a member that is reused, so it is emptied before each collection. The caller
    // receives a copy and can keep it across later collections.
    tArgumentList.clear();
    OnCollectArguments.Raise(tArgumentList);
    return tArgumentList;
}

void RenewableItemManager::UpdateArguments() {
    const Expression::Arguments arguments = CollectArguments();
    for (auto& item : items) {
        if (item) item->UpdateArguments(arguments);
    }
}

void RenewableItemManager::OnLevelUp(Dravik::Player* player) {
    if (player && player->IsCurrent()) UpdateArguments();
}

void RenewableItemManager::OnUnload(Dravik::Player* player) { DeactivateAll(player); }

void RenewableItemManager::DeactivateAll(Dravik::Player* player) {
    // Unloading a visited player must leave the current player's timers running.
    if (!player || !player->IsCurrent()) return;
    for (auto& item : items) {
        if (item) item->Deactivate();
    }
}

std::optional<JsonValue> RenewableItemManager::Serialize(Dravik::Player& player) {
    if (!player.IsCurrent()) return std::nullopt;
    JsonObject timers;
    for (const auto& item : items) {
        // Keyed by item id: an item with id 12 is written as the entry "12" inside "i", and
        // Deserialize looks it up by the same text.
        if (item) timers.Set(fmt::format("{}", item->ItemId()), item->Serialize());
    }
    JsonObject section;
    section.Set("i", std::move(timers));
    return section;
}

void RenewableItemManager::Deserialize(Dravik::Player& player, const JsonValue* data) {
    if (!player.IsCurrent()) return;
    const Expression::Arguments arguments = CollectArguments();
    const JsonObject* section = data ? data->TryObject() : nullptr;
    const JsonValue* timersValue = section ? section->Find("i") : nullptr;
    const JsonObject* timers = timersValue ? timersValue->TryObject() : nullptr;
    for (auto& item : items) {
        if (!item) continue;
        // A second load of the same player starts from the saved timers again.
        item->Deactivate();
        const JsonValue* saved = timers ? timers->Find(fmt::format("{}", item->ItemId())) : nullptr;
        // An item without an entry, or whose entry is no object, gets null and starts anew, as
        // does each item when the whole section is absent.
        item->Activate(saved ? saved->TryObject() : nullptr, arguments);
    }
}

}  // namespace Dravik
