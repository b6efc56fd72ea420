#pragma once
// The bonus that tops an item up over time.
#include <cstdint>

#include "base/Event.h"
#include "billing/bonuses/Bonus.h"
#include "core/formula/Expression.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"

namespace Engine {
class Node;
}

namespace Dravik {

class GoodBundle;
class Player;

/// While active, keeps the player's count of its item at `TargetCount` by adding `ItemCount` at the end of each
/// period of `TimeoutUpkeep` seconds; without a period formula it runs no timer. A finished period found at a load
/// gives one refill only. The period's end is a game-clock second kept in the save ("t").
class BonusItemRegenerate : public Bonus {
    DESCRIBED(BonusItemRegenerate, Bonus)

public:
    /// How many of the item the current player holds.
    int32_t CurrentCount() const { return static_cast<int32_t>(HeldByCurrent(item)); }
    /// `targetCount` over "L", "LB", "C" and "BC" (the own activation count).
    int32_t TargetCount();
    /// `itemCount` over "L", "LB", "C" and "AB".
    int32_t ItemCount();
    /// `_timeoutUpkeep` in seconds over "L", "LB" and "AB"; 0 without a formula.
    int32_t TimeoutUpkeep();
    bool IsTimeAccumulate() const { return _timeoutUpkeep.IsDefined(); }
    bool NotTimeAccumulate() const { return !IsTimeAccumulate(); }
    /// What the next refill adds: no more than the target lacks.
    Dravik::Item Item();
    int64_t Timer() const { return timer; }

    virtual bool IsTimerRun() const { return timer > 0; }
    virtual bool IsTimerFinished() const;
    virtual int32_t SecondsTill() const;

    void Activate(int32_t n) override;
    void DeActivate(int32_t n) override;
    void Load() override;
    void Reset() override;
    void AfterInit() override;
    JsonObject Serialize() const override;
    void Deserialize(const JsonObject& data) override;

    Expression targetCount{"LB"};
    Expression itemCount{"1"};
    Expression _timeoutUpkeep;
    int32_t item = -1;
    Dravik::DisplayType displayType = Dravik::DisplayType::Hidden;
    int64_t timer = 0;

private:
    void OnTimerFinished(BonusItemRegenerate* bonus);
    void OnItemsChanged(int32_t id, double count, Engine::Node* source);
    void OnBundleActivated(GoodBundle* bundle);
    void OnPlayerLoaded(Player* player, bool firstLoad);
};

/// The refill bonuses' timers and their shared events.
class BonusItemRegenerateController {
public:
    /// Starts a period when the bonus has a period formula and no period runs.
    static void StartTimer(BonusItemRegenerate& bonus);
    /// Ends a finished (or no longer needed) period, starts the next one while the target is not reached and
    /// queues the next look at the period's end. With a period of 0 or less a finished period starts the next
    /// one only when its refill added something, so content that adds nothing cannot loop.
    static void CheckTimer(BonusItemRegenerate& bonus);
    /// Adds the next refill to the current player's items; false when the bonus is not active.
    static bool Use(BonusItemRegenerate& bonus);

    static inline Engine::Event<BonusItemRegenerate*> OnTimerStarted;
    static inline Engine::Event<BonusItemRegenerate*> OnTimerFinished;
};

}  // namespace Dravik
