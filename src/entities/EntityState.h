#pragma once
// The states of an entity, saved as "st".
#include <cstdint>

namespace Dravik {

enum class EntityState : uint8_t {
    NONE = 0,
    BUILD = 1,
    UPGRADE = 2,
    IDLE = 3,
    PRODUCE = 4,
    MOVE = 5,
    ATTACK = 6,
    BROKEN = 7,
    STATIC = 8,
    AWAY = 9,
    QUEST = 10,
    MOVE_IN = 11,
    MOVE_OUT = 12,
    MOVE_OUT_SAD = 13,
};

enum class EntityType : uint8_t { NONE = 0, STORAGE = 1, TOWER = 2 };

}  // namespace Dravik
