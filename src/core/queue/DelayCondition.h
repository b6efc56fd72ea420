#pragma once
// A queue condition that holds from a game-clock time on.
#include <cstdint>

#include "core/queue/Delay.h"

namespace Dravik {

/// Holds once `Clocks::time()` reaches `StartTime`. While subscribed it asks the queue for a check on every tick on
/// which it holds.
class DelayCondition : public Delay::Condition {
public:
    explicit DelayCondition(int64_t startTime = 0) : StartTime(startTime) {}

    bool IsValid() const override;
    void Subscribe() override;
    void Unsubscribe() override;

    /// Game-clock seconds.
    int64_t StartTime = 0;

private:
    void Check();
};

}  // namespace Dravik
