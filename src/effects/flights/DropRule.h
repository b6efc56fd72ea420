#pragma once
// One rule of the item drop animator: which changes it shows and with which effect.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Type.h"
#include "core/numbers/Pairs.h"
#include "items/ItemEnums.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// How a rule gets the object of its effect.
enum class PoolingMode : int32_t {
    /// The template object itself plays.
    DoNotInstantiate = 0,
    /// A copy from the animator's spawn pool.
    Pooled = 1,
    /// A fresh copy, destroyed when done.
    NotPooled = 2
};

/// Where an effect starts or goes.
enum class SpawnPosition : int32_t { Cursor = 0, Target = 1, Indicator = 2 };

/// Gains, losses or both.
enum class ModifyMode : int32_t { Add = 1, Remove = 2, Both = 3 };

/// A rule of the drop animator: the changes it accepts (sign, display type, items, count range) and the effect
/// template it launches. Rules are tried in list order, most specific first.
struct DropAnimatorSettings {
    DESCRIBED_STRUCT(DropAnimatorSettings)

    std::string Name = "Default";
    Engine::Ref<Engine::Node> Prefab;
    PoolingMode Pooling = PoolingMode::Pooled;
    SpawnPosition From = SpawnPosition::Target;
    SpawnPosition To = SpawnPosition::Indicator;
    ModifyMode Mode = ModifyMode::Both;
    /// Bit i accepts display type i; negative accepts every type.
    int32_t Types = -1;
    /// Empty: every item.
    std::vector<int32_t> Items;
    /// Inclusive range of the absolute count; both ends at most 0: any count.
    IntPair CountRange{-1, -1};

    bool IsCountValid(double count) const;
    bool IsTypeValid(DisplayType type) const;
    bool IsItemValid(int32_t itemId) const;
    bool GotItemCondition() const { return !Items.empty(); }
    bool GotCountCondition() const { return CountRange.Left > 0 || CountRange.Right > 0; }
    bool Accepts(int32_t id, double count, DisplayType type) const {
        return IsCountValid(count) && IsTypeValid(type) && IsItemValid(id);
    }
};

}  // namespace Dravik
