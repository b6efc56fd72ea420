#pragma once
#include "core/queue/Delay.h"

namespace Dravik {

/// Holds queued pop-ups back while the camera restrictions lock the interface (the UI bit); the queue re-checks
/// its entries at every recomputation of the restrictions.
class QueueConditionRestrictions : public Delay::Condition {
public:
    bool IsValid() const override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRestrictionsChanged() { CallConditionModified(); }
};

}  // namespace Dravik
