#pragma once
// The daily login bonus: one reward per game day from a repeating cycle, with one-time rewards on given days.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "entities/EntityBase.h"
#include "items/values/Item.h"
#include "items/values/ItemDynamic.h"

namespace Dravik {

class BonusDailyReward;
class Player;

/// An entity that implements it announces that its data changed (a new day, for the daily bonus).
class IUseDataUpdate {
public:
    virtual ~IUseDataUpdate() = default;
    virtual Engine::Event<>& OnDataUpdate() = 0;
};

/// One day of the daily cycle, or a one-time reward on its day number.
struct DailyReward {
    DESCRIBED_STRUCT(DailyReward)

    int32_t Day() const { return day; }
    /// The items, each count evaluated with "L" = the level of the current player.
    std::vector<Item> Rewards();
    static Expression::Arguments ExpressionArguments();

    int32_t day = 0;
    std::vector<ItemDynamic> rewards;
};

/// How the daily bonus window shows the day.
enum class RewardStatus : uint8_t { NotCollected = 0, Collected = 1, WeeklyReward = 2 };

class DailyRewardUtils {
public:
    /// The day number within a cycle of `max` days: 0 gives 1, a number below `max` stays, else it wraps, a
    /// multiple of `max` giving `max`; with `max` 0 the number stays.
    static int32_t ClampNumber(int32_t number, int32_t max);
};

/// The daily login bonus entity. The counter moves on by one at the first save or load of a new game day however
/// long the player was away (and, with `needToCollectReward`, only once the day's reward was collected). What
/// collecting gives: the everyday items (and those of an active daily reward bonus), the cycle's record of the
/// day and the one-time rewards of the exact day number. Saved as "dr_cd" (day) and "dr_ic" (collected).
class EntityDaily : public EntityBase, public IUseDataUpdate {
    DESCRIBED(EntityDaily, EntityBase)

public:
    void Init() override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;

    /// The first daily reward bonus of the registry; none when there is none.
    static BonusDailyReward* bonus();

    const std::string& AdTag() const { return adTag; }
    bool NeedToCollectReward() const { return needToCollectReward; }
    bool IsCollected() const { return isCollected; }
    void IsCollected(bool value) { isCollected = value; }
    int32_t CurrentDay() const { return currentDay; }
    int32_t CurrentDayClamped() const;
    std::vector<DailyReward>& DailyRewards() { return dailyRewards; }
    std::vector<DailyReward>& WeeklyRewards() { return weeklyRewards; }
    /// What collecting gives today.
    std::vector<Item> TodayRewards();
    void MoveToNextDay();
    /// Gives today's reward once; with tags (which may be empty) it asks for a reward presentation too.
    void CollectReward(const std::optional<std::vector<std::string>>& weeklyRewardTags = std::nullopt);

    Engine::Event<>& OnDataUpdate() override { return onDataUpdate; }

    Engine::Event<> OnBeforeCollected;
    Engine::Event<> OnCollected;

    int32_t currentDay = 1;
    std::vector<ItemDynamic> guaranteedEverydayList;
    std::vector<DailyReward> dailyRewards;
    std::vector<DailyReward> weeklyRewards;
    std::string adTag = "daily_bonus";
    bool needToCollectReward = false;

private:
    void BuildIndex();
    Player* OwnerPlayer() const;

    std::map<int32_t, size_t> dailyRewardsIndex;
    bool isCollected = false;
    Engine::Event<> onDataUpdate;
};

}  // namespace Dravik
