#pragma once
// The orders' source of target items.
#include "items/targets/AbstractTargetsSetter.h"

namespace Dravik {

class Tasks;

/// Tells the item system which items the device owner's active orders ask for, so that the board marks them,
/// and reports each change of the orders. Without an order store it names no item.
class TasksTargetsSetter : public AbstractTargetsSetter {
    DESCRIBED(TasksTargetsSetter, AbstractTargetsSetter)

public:
    void Init() override;
    void DeInit() override;
    bool Contains(const ItemData& item) override;

private:
    void Updated(Tasks* store);
};

}  // namespace Dravik
