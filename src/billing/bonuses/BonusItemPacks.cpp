#include "billing/bonuses/BonusItemPacks.h"

#include "base/Describe.h"
#include "base/Random.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

namespace {
bool CurrentPlayerLoaded() {
    const Player* player = Player::Current();
    return player && player->Loaded();
}

/// Each entry's item with a count of its own (a fresh draw for the may-contain kind).
template <typename Pack>
std::vector<Item> PackItems(Pack& pack) {
    std::vector<Item> items;
    for (auto& entry : pack.list) items.push_back(entry.Item());
    return items;
}

/// Adds every entry in order without a capacity check; false when the pack cannot be used or there are no items.
template <typename Pack>
bool AddPackItems(Pack& pack) {
    if (!pack.CanUse()) return false;
    PlayerItems* items = PlayerItems::Current();
    if (!items) return false;
    for (Item& item : PackItems(pack))
        items->AddItem(item.id(), item.Count(), nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
    return true;
}

Expression::Arguments PackArguments(const Bonus* owner, int32_t item) {
    return {{"L", Bonus::ActivePlayerLevel()},
            {"LB", owner ? static_cast<double>(owner->Level()) : 0.0},
            {"AB", owner ? static_cast<double>(owner->ActivationCount()) : 0.0},
            {"C", Bonus::HeldByCurrent(item)}};
}
}  // namespace

DESCRIBE(BonusAddItemsPack)
DESCRIBE_NESTED(BonusAddItemsPack::BonusItem, BonusAddItemsPackItem)
DESCRIBE(BonusMayContainItemsPack)
DESCRIBE_NESTED(BonusMayContainItemsPack::BonusItem, BonusMayContainItemsPackItem)

void BonusAddItemsPack::BonusItem::Describe(Engine::Type<BonusItem>& type) {
    type.Field("item", &BonusItem::item).Required();
    type.Field("itemCount", &BonusItem::itemCount);
}

void BonusAddItemsPack::Describe(Engine::Type<BonusAddItemsPack>& type) {
    type.Field("list", &BonusAddItemsPack::list);
}

int32_t BonusAddItemsPack::BonusItem::Count() { return itemCount.EvaluateToInt(PackArguments(owner.Get(), item)); }

std::vector<Item> BonusAddItemsPack::Items() { return PackItems(*this); }

void BonusAddItemsPack::AfterInit() {
    for (BonusItem& entry : list) entry.owner = this;
}

void BonusAddItemsPack::Activate(int32_t n) {
    // The activation is counted after the items, so "AB" is the count of the earlier activations.
    if (CurrentPlayerLoaded()) BonusAddItemPackController::Use(*this);
    activationCount += n;
}

bool BonusAddItemPackController::Use(BonusAddItemsPack& pack) { return AddPackItems(pack); }

void BonusMayContainItemsPack::BonusItem::Describe(Engine::Type<BonusItem>& type) {
    type.Field("item", &BonusItem::item).Required();
    type.Field("minItemCount", &BonusItem::minItemCount);
    type.Field("maxItemCount", &BonusItem::maxItemCount);
}

void BonusMayContainItemsPack::Describe(Engine::Type<BonusMayContainItemsPack>& type) {
    type.Field("list", &BonusMayContainItemsPack::list);
}

Expression::Arguments BonusMayContainItemsPack::BonusItem::Arguments() const {
    return PackArguments(owner.Get(), item);
}

int32_t BonusMayContainItemsPack::BonusItem::MinCount() { return minItemCount.EvaluateToInt(Arguments()); }

int32_t BonusMayContainItemsPack::BonusItem::MaxCount() { return maxItemCount.EvaluateToInt(Arguments()); }

int32_t BonusMayContainItemsPack::BonusItem::ItemCount() {
    const int32_t low = MinCount();
    const int32_t high = MaxCount();
    // The maximum is exclusive; equal bounds (or a maximum below the minimum) give the minimum.
    return Engine::Random::Shared().Range(low, high);
}

std::vector<Item> BonusMayContainItemsPack::Items() { return PackItems(*this); }

void BonusMayContainItemsPack::AfterInit() {
    for (BonusItem& entry : list) entry.owner = this;
}

void BonusMayContainItemsPack::Activate(int32_t n) {
    if (CurrentPlayerLoaded()) BonusMayContainItemsPackController::Use(*this);
    activationCount += n;
}

bool BonusMayContainItemsPackController::Use(BonusMayContainItemsPack& pack) { return AddPackItems(pack); }

}  // namespace Dravik
