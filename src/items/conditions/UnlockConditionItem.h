#pragma once
// A condition on how much of an item the player holds.
#include <cstdint>

#include "items/values/ItemDynamic.h"
#include "player/conditions/ConditionPlayer.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// How an item's count is compared: at most the needed count, or above it.
enum class UnlockConditionItemMode : uint8_t { LessAndEqual = 0, More = 1 };

/// True while the current player holds more than `requiredItem`'s count of its item (`More`), or at most that many
/// (`LessAndEqual`); checked again on every change of that item, and false while no player is loaded.
class UnlockConditionItem : public ConditionPlayer {
    DESCRIBED(UnlockConditionItem, ConditionPlayer)

public:
    using Mode = UnlockConditionItemMode;

    ItemDynamic requiredItem;
    Mode mode = Mode::LessAndEqual;

    void CheckItems();

protected:
    void OnDeInit() override;
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void ItemUpdated(int32_t id, double count, Engine::Node* source);
};

}  // namespace Dravik
