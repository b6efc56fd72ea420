#pragma once
#include "core/queue/Delay.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// A queue condition that holds while no window that counts (one without the Secondary flag) is open.
class QueueConditionWindows : public Delay::Condition {
public:
    bool IsValid() const override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Closed(WindowBase* window);
};

}  // namespace Dravik
