#pragma once
// An item that refills by itself, one unit per cooldown, up to a maximum.
#include <cstdint>
#include <unordered_map>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "core/formula/Expression.h"
#include "core/json/ISerializable.h"

namespace Dravik {

class ItemData;

/// One regenerating item of the current player. While below its maximum a period runs and one unit is queued for
/// its end; after a quit the missed periods are granted on load and after a pause on the first tick, each once. A
/// clock set back grants nothing and takes nothing. The units are ordinary items added without a capacity check.
class RenewableItemBase : public Engine::Object {
    DESCRIBED(RenewableItemBase, Engine::Object)

public:
    virtual double StartCount() const = 0;
    virtual double MaxCount() const = 0;
    virtual int32_t Cooldown() const = 0;
    virtual void Evaluate(const Expression::Arguments&) {}

    int32_t ItemId() const { return item; }
    ItemData* Item() const;
    double CurrentCount() const;
    bool IsMaxCount() const { return CurrentCount() >= MaxCount(); }
    bool IsTimerActive() const { return TimerStart > 0; }
    bool IsActive() const { return isActive; }
    int64_t TimerNext() const { return TimerStart <= 0 ? -1 : TimerStart + Cooldown(); }
    int64_t TimeFull() const;

    bool Activate(const Expression::Arguments& arguments) { return Activate(true, -1, arguments); }
    /// From the saved record, or anew without one.
    bool Activate(const JsonObject* saved, const Expression::Arguments& arguments);
    bool Activate(bool restart, int64_t timerStart, const Expression::Arguments& arguments);
    bool Deactivate();
    void UpdateArguments(const Expression::Arguments& arguments);
    void TimerValidate();
    JsonObject Serialize() const;
    void CleanupItems();

    static RenewableItemBase* GetItemInfo(int32_t id);
    static bool GetTimerInfo(int32_t id, int64_t& timer, int32_t& cooldown);

    Engine::Event<RenewableItemBase*> OnTimerValidate;

    int32_t item = -1;
    int64_t TimerStart = -1;
    bool isActive = false;
    int64_t pauseTime = -1;
    Expression::Arguments LastProvidedArguments;

protected:
    virtual void OnActivate();
    virtual void OnDeactivate();

private:
    void AddItem();
    void Add(double units);
    void OnItemsChanged(int32_t id, double count);
    void OnPaused(bool paused);
    void CatchUpAfterPause();

    /// Units the queued refill added since the pause began; the catch-up does not grant them again.
    int64_t refilledSincePause = 0;
    static inline std::unordered_map<int32_t, RenewableItemBase*> allActive;
};

/// A regenerating item whose maximum, start amount and cooldown (seconds) are formulas, of the level "L" among
/// others.
class RenewableItem : public RenewableItemBase {
    DESCRIBED(RenewableItem, RenewableItemBase)

public:
    double StartCount() const override { return startValue; }
    double MaxCount() const override { return maxValue; }
    int32_t Cooldown() const override { return cooldownValue; }
    void Evaluate(const Expression::Arguments& arguments) override;

    Expression maxCount{"3"};
    Expression startCount{"3"};
    Expression cooldown{"7200"};

private:
    double maxValue = 3;
    double startValue = 3;
    int32_t cooldownValue = 7200;
};

}  // namespace Dravik
