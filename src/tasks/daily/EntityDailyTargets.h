#pragma once
// The notice board's daily targets: a day-long cycle of one-line orders paid with board elements.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "core/formula/Expression.h"
#include "entities/EntityBase.h"
#include "items/values/Item.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class Board;
class ItemData;
class Player;
class TaskData;
class WindowBase;

/// A town entity that, once repaired, hands out a cycle of targets from one order generator: each asks for a
/// count of one element (of the linked merge board, or of the player's items) and pays one reward; finishing all
/// of them pays a final reward. A cycle starts at the game day's change hour and lasts `cooldown` seconds; what is
/// left unfinished then is rejected and a new cycle starts. A missing generator gives an empty cycle, a missing
/// board makes nothing completable in board mode, and a target without a reward line pays nothing. The final
/// reward owed is saved until it is paid.
class EntityDailyTargets : public EntityBase {
    DESCRIBED(EntityDailyTargets, EntityBase)

public:
    EntityDailyTargets();
    ~EntityDailyTargets() override;

    void Init() override;
    void Destroy(bool isClearing, bool removeViewObject) override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;

    /// Whether the player can hand over what the target asks for now.
    bool QuestCanBeCompleted(const QuestInfo* questInfo) const;
    /// Hands over, completes and pays a target of the current cycle that is not complete and can be completed;
    /// does nothing for any other.
    void Complete(const QuestPtr& questInfo);
    /// Opens the element hint window on the linked board for an item that is a board element.
    void ShowHint(const Dravik::Item& item) const;
    void RefreshViews() { OnTargetUpdate.Raise(); }
    void ForceDailyTargetsRefresh() { RegenerateTasks(); }
    void ForceRegenerateTasks() { RegenerateTasks(); }
    /// Completes every target of the cycle without taking or paying anything.
    void ForceDailyTargetsComplete();
    void ForceResyncTimer(int64_t newStartTimer) { startTime = newStartTimer; }

    TaskData* taskData() const;
    int32_t targetCount();
    const std::string& AdTagDB() const { return adTagDB; }
    /// Seconds until the cycle ends; zero or below once it has run out, until the next tick replaces it.
    int64_t LeftTime() const;
    const std::vector<QuestPtr>& Quests() const { return quests; }
    bool IsUnlocked() const;
    /// The linked merge board, looked up at every finished profile load; none without that entity.
    Dravik::Board* LinkedBoard() const { return board.lock().get(); }
    int64_t StartTime() const { return startTime; }
    int32_t GeneratedPacksCount() const { return generatedPacksCount; }
    /// The final reward of a finished cycle is queued or waiting for windows to close, not yet paid.
    bool FinalRewardOwed() const { return finalRewardOwed; }
    /// True while the cycle's final reward is being paid and announced, so that its listeners can tell it from a
    /// target's reward.
    bool PayingFinalReward() const { return payingFinalReward; }

    /// The player's notice board: the first entity of this class among its entities; none without one.
    static EntityDailyTargets* OfPlayer(Dravik::Player* player);
    /// Whether some target of the cycle that is not complete asks in its first line for the item.
    bool Asks(const ItemData& item) const;

    /// The second of the game clock at which the game day holding `time` began (at `DayChangeHour`).
    static int64_t DayStart(int64_t time);
    static constexpr int DayChangeHour = 5;

    /// Raised with a reward that was added hidden, for a listener to present it.
    static inline Engine::Event<const Dravik::Item&> OnRewardTaken;
    /// Whether a building counts as repaired; filled at start-up by the repair feature. Empty: every one does.
    static inline std::function<bool(const EntityBase&)> RepairedQuery;
    /// Raised by the repair feature when a building is repaired, and for repaired ones when their data loads.
    static inline Engine::Event<EntityBase*> OnRepaired;

    Engine::Event<> OnTargetsRefreshed;
    Engine::Event<const QuestPtr&> OnTargetComplete;
    Engine::Event<> OnTargetUpdate;

    int32_t taskDataId = 0;
    /// The merge entity whose board pays the targets; none: the player's first merge board.
    Dravik::EntityData* boardData = nullptr;
    Expression targetCountExpression{"8"};
    int32_t cooldown = 86400;
    std::string adTagDB = "dailyTargetAd";
    Dravik::Item finalReward;
    bool TargetCanBeCompletedOnlyFromBoard = true;

private:
    void RegenerateTasks();
    void GiveFinalReward();
    void QueueFinalReward();
    void PayReward(const Dravik::Item& reward);
    bool Due() const;
    bool IsCurrent(const QuestInfo* questInfo) const;
    void EntityRepaired(EntityBase* entity);
    void PlayerLoadFinished(Dravik::Player* player, bool firstLoad);
    void Tick();
    void WindowClosed(WindowBase* window);
    Dravik::Player* OwnerPlayer() const;

    int64_t startTime = 0;
    std::vector<QuestPtr> quests;
    int32_t generatedPacksCount = 0;
    bool finalRewardOwed = false;
    bool payingFinalReward = false;
    std::weak_ptr<Dravik::Board> board;
};

}  // namespace Dravik
