/*
 * Picks the shop pack that applies to a player and decides whether one more building may be
 * bought. The player overloads look up level and owned count, then hand plain numbers to the
 * numeric GetPack, which falls back to GetPackLast when no pack fits. Price, build time, reward
 * and parent getters all read the pack GetPack chooses, while CanBuy combines both lookups with a
 * veto event and a parent count. Packs must be listed by ascending level. NewsReport at the end is
 * separate: one stored report, replaced after each profile load.
 */
#include "entities/shop/ComponentShop.h"

#include <fmt/format.h>

#include <memory>

#include "base/Describe.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ComponentShop)
DESCRIBE(ComponentShopSettings)
DESCRIBE(ComponentShopData)
DESCRIBE(EntityBuildData)
void ComponentShop::Describe(Engine::Type<ComponentShop>&) {}
void ComponentShopSettings::Describe(Engine::Type<ComponentShopSettings>&) {}
void ComponentShopData::Describe(Engine::Type<ComponentShopData>& type) {
    type.Field("soundOnPurchase", &ComponentShopData::soundOnPurchase);
    type.Field("shopPacks", &ComponentShopData::shopPacks);
}
void EntityBuildData::Describe(Engine::Type<EntityBuildData>& type) {
    type.Field("maxSelfCount", &EntityBuildData::maxSelfCount);
    type.Field("Item", &EntityBuildData::Item);
    type.Field("FinalizePrice", &EntityBuildData::FinalizePrice);
    type.Field("time", &EntityBuildData::time);
    type.Field("Rewards", &EntityBuildData::Rewards);
    type.Field("level", &EntityBuildData::level);
    type.Field("PopulationRequired", &EntityBuildData::PopulationRequired);
    type.Field("minParentCount", &EntityBuildData::minParentCount);
}

// Null data on the price item or on a reward marks the pack faulty, which drops the price text. A
// sound pack with level 3, limit 2 and a zero price count reads "Shop Pack (Level 3, 2) Free".
std::string EntityBuildData::ToString() const {
    std::string text = fmt::format("Shop Pack (Level {}, {})", level,
                                   Unlimited() ? std::string("Infinite") : std::to_string(maxSelfCount));
    bool faulty = false;
    if (!Item.Data()) {
        text += " Price is null!";
        faulty = true;
    }
    for (const Dravik::Item& reward : Rewards)
        if (!reward.Data()) {
            text += " Reward is null!";
            faulty = true;
            break;
        }
    if (!faulty) text += Item.Count() != 0 ? fmt::format(" {} {} per unit", Item.Count(), Item.Name()) : " Free";
    return text;
}

namespace {
// The order follows the CanBuyResult bits: entry 0 is success and entry n + 1 names bit n, so a
// new flag needs its name at the matching place and a wider loop in LowestFlagName.
const char* const kResultNames[] = {"Success",          "FailNotBuyable", "FailInsufficientLevel",
                                    "FailLimitReached", "FailNeedParent", "FailPoplulationLimit",
                                    "FailCustom"};

// Several reasons may be set at once, but the lowest bit names the result. Flags 6 (2 | 4) stop at
// bit 1 and give "FailInsufficientLevel", although the limit is reached too.
std::string LowestFlagName(uint8_t flags) {
    if (flags == 0) return kResultNames[0];
    for (int bit = 0; bit < 6; ++bit)
        if (flags & (1 << bit)) return kResultNames[bit + 1];
    return kResultNames[0];
}

Player* Resolve(Player* player) { return player ? player : Player::Current(); }
PlayerEntities* RegistryOf(Player* player) { return PlayerEntities::Get(Resolve(player)); }
// Level 0 stands for no player at all, so packs that start at level 1 stay out of reach.
int32_t LevelOf(Player* player) { return Resolve(player) ? Resolve(player)->level() : 0; }

// Buildings of the definition the registry lists for it (an override counts).
int32_t Owned(const PlayerEntities* registry, const EntityData* definition, bool skipTemporary) {
    if (!registry) return 0;
    int32_t count = 0;
    for (const EntityBase* entity : registry->GetEntities(definition))
        if (!skipTemporary || !entity->IsTemporary()) ++count;
    return count;
}

// Compares definitions by pointer, and each stored copy counts separately.
int32_t InStorage(const PlayerEntities* registry, const EntityData* definition) {
    if (!registry) return 0;
    int32_t count = 0;
    for (const EntityData* stored : registry->GetEntitiesInStorage())
        if (stored == definition) ++count;
    return count;
}
}  // namespace

ComponentShopData::CanBuyInfo::CanBuyInfo(uint8_t type) : Type(type), Message(LowestFlagName(type)) {}

// Temporary buildings are left out of the count here, whereas CanBuy and SellPrice include them.
const EntityBuildData* ComponentShopData::GetPack(Player* player) const {
    return GetPack(LevelOf(player), Owned(RegistryOf(player), Data(), true), Unbounded);
}

// Takes the tightest limit not yet reached. With packs (level 1, limit 2) and (level 3, limit 4)
// at level 5, one owned building gives the first pack and two give the second. The result points
// into shopPacks, so it lasts only until that vector changes. Population matters only in the
// fallback.
const EntityBuildData* ComponentShopData::GetPack(int32_t level, int32_t count, int32_t population) const {
    const EntityBuildData* taken = nullptr;
    for (const EntityBuildData& pack : shopPacks) {
        // Stopping here relies on the ascending order: a low-level pack listed after a higher one
        // would never be seen.
        if (pack.level > level) break;
        if (!pack.Unlimited() && count >= pack.maxSelfCount) continue;
        // An unlimited pack, once taken, stays; a tighter limit replaces a looser one.
        if (!taken || (!pack.Unlimited() && !taken->Unlimited() && pack.maxSelfCount < taken->maxSelfCount))
            taken = &pack;
    }
    if (taken) return taken;
    // The reason is dropped here, as callers of GetPack want only the pack. Note that GetPackLast
    // takes population before count, the reverse of this method; both are int32_t, so a swap would
    // still compile.
    uint8_t flags = 0;
    return GetPackLast(flags, level, population, count);
}

// Stored copies count towards the limit as well as standing and temporary ones.
const EntityBuildData* ComponentShopData::GetPackLast(Player* player) const {
    uint8_t flags = 0;
    PlayerEntities* registry = RegistryOf(player);
    return GetPackLast(flags, LevelOf(player), Unbounded, Owned(registry, Data(), false) + InStorage(registry, Data()));
}

// Searches from the back for a pack that passes all three tests and leaves the flags alone when it
// finds one. Otherwise it adds one reason and may still return a pack the player can't buy from,
// so a non-null result alone is no permission. Flags are only added to, so the caller must start
// them at 0.
const EntityBuildData* ComponentShopData::GetPackLast(uint8_t& flags, int32_t level, int32_t population,
                                                      int32_t count) const {
    if (shopPacks.empty()) {
        flags |= FailNotBuyable;
        return nullptr;
    }
    // Each index records the last pack passing one test on its own; -1 means that no pack passes
    // it.
    int highestCount = -1, highestLevel = -1, highestPopulation = -1;
    for (int i = static_cast<int>(shopPacks.size()) - 1; i >= 0; --i) {
        const EntityBuildData& pack = shopPacks[static_cast<size_t>(i)];
        const bool levelOk = pack.level <= level;
        const bool populationOk = pack.PopulationRequired <= population;
        const bool countOk = pack.Unlimited() || pack.maxSelfCount > count;
        if (levelOk && populationOk && countOk) return &pack;
        if (countOk) highestCount = std::max(highestCount, i);
        if (levelOk) highestLevel = std::max(highestLevel, i);
        if (populationOk) highestPopulation = std::max(highestPopulation, i);
    }
    if (highestCount < 0) {
        flags |= FailLimitReached;
        return nullptr;
    }
    if (highestLevel < 0) {
        flags |= FailInsufficientLevel;
        return nullptr;
    }
    if (highestPopulation < 0) {
        flags |= FailPoplulationLimit;
        return nullptr;
    }
    // The test that gives out at the earlier pack is the blocker. With Unbounded population the
    // last pack passes that test, so the reason is the level. Packs (level 1, limit 2) and (level
    // 5, limit 4) at level 3 with two owned give highestLevel 0, highestPopulation 1 and return
    // the first pack.
    flags |= highestLevel > highestPopulation ? FailPoplulationLimit : FailInsufficientLevel;
    for (int i = static_cast<int>(shopPacks.size()) - 1; i >= 0; --i)
        if (shopPacks[static_cast<size_t>(i)].level <= level) return &shopPacks[static_cast<size_t>(i)];
    return nullptr;
}

// Finds the next pack a level-up would open, given the ascending order. When none lies above the
// level it returns null and adds no flag.
const EntityBuildData* ComponentShopData::GetPackClosest(uint8_t& flags, int32_t level) const {
    if (shopPacks.empty()) {
        flags |= FailNotBuyable;
        return nullptr;
    }
    for (const EntityBuildData& pack : shopPacks)
        if (pack.level > level) {
            flags |= FailInsufficientLevel;
            return &pack;
        }
    return nullptr;
}

Dravik::Item ComponentShopData::GetPrice(Player* player) const {
    const EntityBuildData* pack = GetPack(player);
    return pack ? pack->Item : Dravik::Item(0, 0);
}

// Looks up the pack as if one building fewer stood, which is the state before the last purchase:
// with three owned it asks for count 2.
Dravik::Item ComponentShopData::SellPrice(Player* player) const {
    const EntityBuildData* pack = GetPack(LevelOf(player), Owned(RegistryOf(player), Data(), false) - 1, Unbounded);
    return pack ? pack->Item : Dravik::Item(0, 0);
}

int32_t ComponentShopData::GetBuildTime(Player* player) const {
    const EntityBuildData* pack = GetPack(player);
    return pack ? pack->time : 0;
}

// Null means that no pack applies, which differs from a pack with an empty reward list.
const std::vector<Dravik::Item>* ComponentShopData::GetBuildReward(Player* player) const {
    const EntityBuildData* pack = GetPack(player);
    return pack ? &pack->Rewards : nullptr;
}

EntityData* ComponentShopData::GetParent(Player* player) const {
    const EntityBuildData* pack = GetPack(player);
    return pack ? pack->Parent : nullptr;
}

int32_t ComponentShopData::GetParentsRequired(Player* player) const {
    const EntityBuildData* pack = GetPack(player);
    return pack ? pack->minParentCount : 0;
}

int32_t ComponentShopData::GetMaximum(Player* player) const {
    const EntityBuildData* pack = GetPackLast(player);
    return pack ? pack->maxSelfCount : 0;
}

// Returns -1 without packs; CanBuy reads a negative level as not buyable.
int32_t ComponentShopData::GetMinLevel() const {
    int32_t minimum = -1;
    for (const EntityBuildData& pack : shopPacks)
        if (pack.level < minimum || minimum < 0) minimum = pack.level;
    return minimum;
}

ComponentShopData::CanBuyInfo ComponentShopData::CanBuy(Player* player) const {
    PlayerEntities* registry = RegistryOf(player);
    // A copy in storage succeeds at once, before the level, limit, veto and parent checks.
    if (InStorage(registry, Data()) > 0) return CanBuyInfo(Success);
    if (shopPacks.empty() || GetMinLevel() < 0) return CanBuyInfo(FailNotBuyable);
    const int32_t count = Owned(registry, Data(), false);
    uint8_t flags = 0;
    const EntityBuildData* last = GetPackLast(flags, LevelOf(player), Unbounded, count);
    if (!last) return CanBuyInfo(flags);
    const EntityBuildData* current = GetPack(player);
    // GetPackLast may have returned a pack whose limit is used up. GetPackClosest is called only
    // for its flag: at level 3 with two owned, limit 2 and a further pack at level 5, the flags
    // become 2 | 4. Unlimited packs skip this step.
    if (last->maxSelfCount >= 1 && count >= last->maxSelfCount) {
        flags |= FailLimitReached;
        GetPackClosest(flags, LevelOf(player));
    }
    // A veto ends the check and its text replaces the flag name, even when other reasons are set.
    // The text is ignored while allowed stays true.
    if (!OnCanBuy.Empty()) {
        bool allowed = true;
        std::string message = "FailCustom";
        OnCanBuy.Raise(Data(), allowed, message);
        if (!allowed) return CanBuyInfo(static_cast<uint8_t>(flags | FailCustom), message);
    }
    if (!last->Parent) return CanBuyInfo(flags);
    if (current) {
        int32_t parents = 0;
        if (registry)
            for (const EntityBase* entity : registry->GetEntities())
                if (entity->EntityDataActual() == current->Parent) ++parents;
        if (parents < current->minParentCount) flags |= FailNeedParent;
    } else {
        flags |= FailNeedParent;
    }
    return CanBuyInfo(flags);
}

namespace {
// Null until the first profile load fills it.
std::unique_ptr<NewsReport>& StoredReport() {
    static std::unique_ptr<NewsReport> report;
    return report;
}
}  // namespace

// Before the first load, each call empties the same static object, so entries written through an
// earlier reference are lost. After that, the reference lasts only until the next load replaces
// the report.
NewsReport& NewsReport::CurrentReport() {
    if (StoredReport()) return *StoredReport();
    static NewsReport fresh;
    fresh = NewsReport();
    return fresh;
}

void NewsReport::Init() {
    // Removing the keyed handler first keeps a repeated Init from registering it twice.
    Player::OnAfterLoaded.RemoveAll(Engine::Key("NewsReport"));
    Player::OnAfterLoaded.Add(Engine::Key("NewsReport"),
                              [](Player*, bool) { StoredReport() = std::make_unique<NewsReport>(); });
}

}  // namespace Dravik
