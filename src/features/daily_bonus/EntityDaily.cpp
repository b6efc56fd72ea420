/*
 * Runs a daily reward: it tracks the current day and whether its reward was collected, and gathers
 * the items due. The day advances while saving or loading when the player's date has changed, and
 * collecting pays out once until then. Both values persist in the entity's record, while the day
 * index is rebuilt from the reward list.
 */
#include "features/daily_bonus/EntityDaily.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bonuses/BonusDailyReward.h"
#include "core/json/JSONHelper.h"
#include "entities/PlayerEntities.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "windows/rewards/RewardController.h"

namespace Dravik {

DESCRIBE(DailyReward)
DESCRIBE(EntityDaily)

void DailyReward::Describe(Engine::Type<DailyReward>& type) {
    type.Field("day", &DailyReward::day).Required();
    type.Field("rewards", &DailyReward::rewards);
}

Expression::Arguments DailyReward::ExpressionArguments() {
    const Player* player = Player::Current();
    // The reward formulas read the player level as "L", with 1 when there is no player.
    return {{"L", player ? static_cast<double>(player->level()) : 1.0}};
}

std::vector<Item> DailyReward::Rewards() { return ItemDynamic::AsItems(rewards, ExpressionArguments()); }

// Wraps a running day into 1..max. With max 7, day 7 stays 7, day 8 becomes 1 and day 14 becomes
// 7; day 0 counts as 1. A max of 0 returns the number unchanged, which also avoids dividing by
// zero.
int32_t DailyRewardUtils::ClampNumber(int32_t number, int32_t max) {
    if (number == 0) return 1;
    if (number < max || max == 0) return number;
    const int32_t wrapped = number % max;
    return wrapped == 0 ? max : wrapped;
}

void EntityDaily::Describe(Engine::Type<EntityDaily>& type) {
    type.Field("guaranteedEverydayList", &EntityDaily::guaranteedEverydayList);
    type.Field("dailyRewards", &EntityDaily::dailyRewards);
    type.Field("weeklyRewards", &EntityDaily::weeklyRewards);
    type.Field("adTag", &EntityDaily::adTag);
    type.Field("needToCollectReward", &EntityDaily::needToCollectReward);
}

void EntityDaily::Init() {
    EntityBase::Init();
    BuildIndex();
}

// Maps a day number to a position in dailyRewards, so the list may be in any order but must not
// change without a rebuild.
void EntityDaily::BuildIndex() {
    dailyRewardsIndex.clear();
    for (size_t i = 0; i < dailyRewards.size(); ++i) {
        // Day numbers must be unique; a repeated one keeps its first record.
        if (!dailyRewardsIndex.emplace(dailyRewards[i].day, i).second)
            Engine::Log::Error("{}: the daily reward of day {} is listed twice; the first one counts", ToString(),
                               dailyRewards[i].day);
    }
}

BonusDailyReward* EntityDaily::bonus() { return BonusDailyReward::First(); }

Player* EntityDaily::OwnerPlayer() const {
    PlayerEntities* registry = Controller();
    return registry ? registry->Player.Get() : nullptr;
}

int32_t EntityDaily::CurrentDayClamped() const {
    return DailyRewardUtils::ClampNumber(currentDay, static_cast<int32_t>(dailyRewards.size()));
}

// Joins the everyday items, those of an active bonus, the entry for the wrapped day and the
// entries for the exact day. With seven daily rewards, day 9 pays the entry for day 2.
std::vector<Item> EntityDaily::TodayRewards() {
    const Player* player = OwnerPlayer();
    const Expression::Arguments level{{"L", player ? static_cast<double>(player->level()) : 1.0}};
    std::vector<Item> today = ItemDynamic::AsItems(guaranteedEverydayList, level);
    if (BonusDailyReward* extra = bonus(); extra && extra->IsActive()) {
        for (Item& item : ItemDynamic::AsItems(extra->GuaranteedList(), level)) today.push_back(item);
    }
    if (!dailyRewards.empty()) {
        if (auto at = dailyRewardsIndex.find(CurrentDayClamped()); at != dailyRewardsIndex.end())
            for (Item& item : dailyRewards[at->second].Rewards()) today.push_back(item);
    }
    for (DailyReward& once : weeklyRewards) {
        // Compares the unwrapped day, so these entries don't repeat with the daily cycle.
        if (once.day != currentDay) continue;
        for (Item& item : once.Rewards()) today.push_back(item);
    }
    return today;
}

void EntityDaily::MoveToNextDay() {
    // With needToCollectReward set, an uncollected reward holds the day where it is.
    if (needToCollectReward && !isCollected) return;
    isCollected = false;
    currentDay += 1;
    BuildIndex();
    onDataUpdate.Raise();
}

void EntityDaily::CollectReward(const std::optional<std::vector<std::string>>& weeklyRewardTags) {
    if (isCollected) return;
    // Set before the events and the payout, so a handler that calls back in can't collect twice.
    isCollected = true;
    OnBeforeCollected.Raise();
    // Computed after OnBeforeCollected, so changes its handlers make to the reward data still
    // count.
    std::vector<Item> today = TodayRewards();
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItems(&today, ViewObject(), ProcessMethod::NoCheck, DisplayType::Normal);
    // No tags at all means no reward request; an empty list still makes one.
    if (weeklyRewardTags) {
        std::vector<std::string> tags = *weeklyRewardTags;
        RewardController::RewardRequest(today, ViewObject(), tags);
    }
    OnCollected.Raise();
}

Engine::JsonObject EntityDaily::Serialize() {
    // The day turns during a run at the first save of a new game day.
    if (const Player* player = Player::Current(); player && player->IsDateChangedNow()) MoveToNextDay();
    Engine::JsonObject record = EntityBase::Serialize();
    record.Set("dr_ic", isCollected);
    record.Set("dr_cd", currentDay);
    return record;
}

void EntityDaily::Deserialize(const Engine::JsonObject& record) {
    EntityBase::Deserialize(record);
    // Both fields must be read before the day moves, since reading them later would overwrite the
    // step. A new record starts from day 0, not collected.
    currentDay = JSONHelper::GetLevel(&record, "dr_cd", 0);
    isCollected = JSONHelper::Get<bool>(record, "dr_ic", false);
    if (const Player* player = Player::Current(); player && player->IsDateChanged) MoveToNextDay();
}

}  // namespace Dravik
