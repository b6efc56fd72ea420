/*
 * Runs the data side of the roulette: filling the wheel, choosing the won prize, paying it, and
 * resetting the wheel on a new game day. A generator fills CurrentPrizes through GenerateRewards,
 * SetReward copies one of them into CurrentReward, and TakeReward pays that copy and charges the
 * spin. The prizes and the waiting reward are separate state, so a new wheel or a new day leaves
 * an untaken reward alone. A day change reaches NewDay either from Deserialize or from the
 * player's day event, and the two are kept apart so that one change counts once.
 */
#include "features/roulette/EntityCasino.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "entities/PlayerEntities.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "tasks/orders/QuestInfo.h"
#include "tasks/orders/TaskData.h"
#include "tasks/orders/TaskDatabase.h"

namespace Dravik {

DESCRIBE(CasinoRewardGenerator)
DESCRIBE(CasinoRewardTableGenerator)
DESCRIBE(CasinoRewardTaskGenerator)
DESCRIBE(EntityCasino)

void CasinoRewardGenerator::Describe(Engine::Type<CasinoRewardGenerator>&) {}

void CasinoRewardTableGenerator::Describe(Engine::Type<CasinoRewardTableGenerator>& type) {
    type.Field("rewards", &CasinoRewardTableGenerator::rewards);
}

// The content key is rewardGenerator, but its value is an id, which rewardGenerator() looks up on
// each call.
void CasinoRewardTaskGenerator::Describe(Engine::Type<CasinoRewardTaskGenerator>& type) {
    type.Field("rewardGenerator", &CasinoRewardTaskGenerator::rewardGeneratorId);
}

void EntityCasino::Describe(Engine::Type<EntityCasino>& type) {
    type.Field("price", &EntityCasino::price);
    type.Field("canRollByCurrency", &EntityCasino::canRollByCurrency);
    type.Field("adsIcon", &EntityCasino::adsIcon);
    type.Field("adTag", &EntityCasino::adTag);
    type.Field("adTagDB", &EntityCasino::adTagDB);
    type.Field("restoreCount", &EntityCasino::restoreCount);
    type.Field("RewardDisplayType", &EntityCasino::RewardDisplayType);
    type.Field("casinoRewardGenerator", &EntityCasino::casinoRewardGenerator);
}

// The formulas see the player's level as L, or 1 when there is no current player.
std::vector<Item> CasinoRewardTableGenerator::GenerateRewards(int32_t /*count*/) {
    const Player* player = Player::Current();
    const Expression::Arguments level{{"L", player ? static_cast<double>(player->level()) : 1.0}};
    std::vector<Item> prizes;
    prizes.reserve(rewards.size());
    for (ItemDynamic& row : rewards) prizes.emplace_back(row.id(), row.GetCount(level));
    return prizes;
}

TaskData* CasinoRewardTaskGenerator::rewardGenerator() const {
    TaskDatabase* tables = TaskDatabase::Instance();
    return tables ? (*tables)[rewardGeneratorId] : nullptr;
}

// Refills the pool only when it is empty, so a request is not drawn twice before its order is used
// up. For a count of 3 and orders of two requests each, slots 2 and 1 come from the first order
// and slot 0 from the second, whose other request is dropped.
std::vector<Item> CasinoRewardTaskGenerator::GenerateRewards(int32_t count) {
    // A negative count becomes an empty wheel; cast to size_t directly it would turn into a huge
    // size.
    std::vector<Item> prizes(static_cast<size_t>(std::max(count, 0)));
    std::vector<Item> pool;
    TaskData* generator = rewardGenerator();
    // Testing before the decrement lets the unsigned slot run down to 0 and stop there; with no
    // prizes the body never runs.
    for (size_t slot = prizes.size(); slot-- > 0;) {
        if (pool.empty()) {
            const QuestPtr order = generator ? generator->Generate() : nullptr;
            if (order)
                for (const QuestTask& line : order->Tasks) pool.push_back(line.Item());
            if (pool.empty()) {
                Engine::Log::Error(
                    "Empty tasks generated for " +
                    (generator ? generator->Name() : "order table entry " + std::to_string(rewardGeneratorId)));
                // Keeps the pool from staying empty, so there is always an index to draw and each
                // slot gets filled.
                pool.emplace_back(Item::CoinID(), 100);
            }
        }
        const int picked = Engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
        prizes[slot] = pool[static_cast<size_t>(picked)];
        pool.erase(pool.begin() + picked);
    }
    return prizes;
}

// Prizes go under "l" and the waiting reward under "r". The reward is written even when the day
// has changed, since only the prizes belong to a day.
Engine::JsonObject EntityCasino::Serialize() {
    Engine::JsonObject record = EntityBase::Serialize();
    const Player* player = Player::Current();
    // A profile loaded on a new game day forgot its prizes; until the flag clears, none are written either.
    if (!CurrentPrizes.empty() && !(player && player->IsDateChanged)) {
        Engine::JsonArray prizes;
        // A prize that cannot be written leaves an empty object, which keeps the later prizes at
        // their sector numbers.
        for (Item& prize : CurrentPrizes) prizes.Add(prize.Serialize().value_or(Engine::JsonObject()));
        record.Set("l", std::move(prizes));
    }
    if (CurrentReward) record.Set("r", CurrentReward->Serialize().value_or(Engine::JsonObject()));
    return record;
}

// The reward is cleared first, so a record without "r" leaves none waiting. On a changed day the
// saved prizes are not read and NewDay runs instead.
void EntityCasino::Deserialize(const Engine::JsonObject& record) {
    EntityBase::Deserialize(record);
    CurrentReward.reset();
    if (const Engine::JsonValue* reward = record.Find("r"); reward && reward->TryObject())
        CurrentReward = Item(*reward->TryObject());
    Player* player = Player::Current();
    if (!(player && player->IsDateChanged)) {
        if (const Engine::JsonValue* saved = record.Find("l"); saved && saved->TryArray()) {
            CurrentPrizes.clear();
            // An unreadable entry becomes a default item rather than being skipped, so the sectors
            // keep their positions.
            for (const Engine::JsonValue& prize : *saved->TryArray())
                CurrentPrizes.push_back(prize.TryObject() ? Item(*prize.TryObject()) : Item());
        }
        return;
    }
    NewDay();
}

void EntityCasino::Init() {
    EntityBase::Init();
    Player::OnDaysPlayedChanged.Add(this, &EntityCasino::DaysPlayedChanged);
}

// Takes back the handler added in Init; the static event would otherwise keep calling a destroyed
// entity.
void EntityCasino::Destroy(bool isClearing, bool removeViewObject) {
    EntityBase::Destroy(isClearing, removeViewObject);
    Player::OnDaysPlayedChanged.Remove(this, &EntityCasino::DaysPlayedChanged);
}

// CurrentReward is left alone. Chips are granted only for a positive restoreCount and when the
// current player has items.
void EntityCasino::NewDay() {
    CurrentPrizes.clear();
    if (restoreCount > 0)
        if (PlayerItems* items = PlayerItems::Current())
            items->AddItem(ChipId(), restoreCount, ViewObject(), ProcessMethod::Reject, DisplayType::Normal);
}

void EntityCasino::DaysPlayedChanged(Player* player) {
    // A load on a new day raises it too, before its entities are read; Deserialize answers that one.
    const PlayerEntities* registry = Controller();
    // Reacts only for a loaded, current player who owns this entity's registry. Without the loaded
    // test, a load on a new day would grant the chips here and again in Deserialize.
    if (!player || !player->Loaded() || !player->IsCurrent() || !registry || registry->Player.Get() != player) return;
    NewDay();
}

// Replaces the whole wheel before raising the event, so listeners already see the new prizes.
void CasinoController::GenerateRewards(EntityCasino& ent, int32_t count) {
    if (count == 0 || !ent.casinoRewardGenerator) return;
    ent.CurrentPrizes = ent.casinoRewardGenerator->GenerateRewards(count);
    OnGenerateRewards.Raise(&ent);
}

void CasinoController::SetReward(EntityCasino& ent, int32_t number) {
    if (ent.CurrentPrizes.empty()) {
        ent.CurrentReward.reset();
        return;
    }
    const int32_t last = static_cast<int32_t>(ent.CurrentPrizes.size()) - 1;
    // With 8 prizes, sector 9 gives the prize at index 7 and sector -1 the one at index 0. The
    // prize is copied, so it survives when the wheel is replaced or cleared.
    ent.CurrentReward = ent.CurrentPrizes[static_cast<size_t>(std::clamp(number, 0, last))];
}

bool CasinoController::TakeReward(EntityCasino& ent, int32_t kBonus) {
    if (!ent.CurrentReward) return false;
    PlayerItems* items = PlayerItems::Current();
    if (!items) return false;
    // Keeps the prize without the bonus for putting it back. A prize of 50 with a bonus of 2 is
    // offered as 100; if that is refused, 50 waits again and the next try applies its own bonus.
    const Item waiting = *ent.CurrentReward;
    Item paid = waiting;
    paid.Count(paid.Count() * kBonus);
    ent.CurrentReward.reset();
    if (!items->AddItem(&paid, ent.ViewObject(), ProcessMethod::NoCheck, ent.RewardDisplayType)) {
        ent.CurrentReward = waiting;
        return false;
    }
    // The chips are charged only after the prize has been accepted, so a refused prize costs
    // nothing. Listeners hear of it last, when both changes are done.
    items->RemoveItem(ent.ChipId(), ent.RollPrice().Count(), ent.ViewObject(), DisplayType::Hidden);
    OnTakeReward.Raise(&ent, kBonus);
    return true;
}

}  // namespace Dravik
