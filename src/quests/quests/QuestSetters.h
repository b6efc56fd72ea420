#pragma once
// The quests' source of target items.
#include <set>

#include "items/targets/AbstractTargetsSetter.h"

namespace Dravik {

class QuestActionsOrder;
class QuestActions;

/// Tells the item system which items the running quests ask for: the items of the collect objectives of every
/// visible current act. It refreshes on every act change.
class QuestSetters : public AbstractTargetsSetter {
    DESCRIBED(QuestSetters, AbstractTargetsSetter)

public:
    void Init() override;
    void DeInit() override;
    bool Contains(const ItemData& item) override;
    void Refresh();

    std::set<int32_t> _items;

private:
    void StageChanged(QuestActionsOrder*, QuestActions*);
};

}  // namespace Dravik
