#pragma once
// Production locks of items while a condition does not hold.
#include <memory>
#include <vector>

#include "core/conditions/ICondition.h"
#include "engine/scene/Component.h"

namespace Dravik {

class ItemData;

/// Forbids producing the listed items while a lock's condition does not hold, by answering the item definitions'
/// production-lock question. It only ever locks, so other answers stand.
class ItemTaskLock : public Engine::Component {
    DESCRIBED(ItemTaskLock, Engine::Component)

public:
    struct ItemLock {
        DESCRIBED_STRUCT(ItemLock)
        /// Listed, with a condition that does not hold.
        bool IsLocked(int32_t id) const;
        void Init();
        void DeInit();
        std::vector<int32_t> itemList;
        std::shared_ptr<ICondition> condition;
    };

    void IsLocked(ItemData* data, bool& locked);

    std::vector<ItemLock> locks;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
