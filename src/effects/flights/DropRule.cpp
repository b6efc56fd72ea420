/*
 * Decides whether an item change fits a rule through three independent tests, on the signed count,
 * the display type and the item id; Accepts in the header requires all three.
 */
#include "effects/flights/DropRule.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(DropAnimatorSettings)
DESCRIBE_ENUM(PoolingMode, {"DoNotInstantiate", 0}, {"Pooled", 1}, {"NotPooled", 2})
DESCRIBE_ENUM(SpawnPosition, {"Cursor", 0}, {"Target", 1}, {"Indicator", 2})
DESCRIBE_ENUM(ModifyMode, {"Add", 1}, {"Remove", 2}, {"Both", 3})

void DropAnimatorSettings::Describe(Engine::Type<DropAnimatorSettings>& type) {
    type.Field("Name", &DropAnimatorSettings::Name);
    type.Field("Prefab", &DropAnimatorSettings::Prefab);
    type.Field("Pooling", &DropAnimatorSettings::Pooling);
    type.Field("From", &DropAnimatorSettings::From);
    type.Field("To", &DropAnimatorSettings::To);
    type.Field("Mode", &DropAnimatorSettings::Mode);
    type.Field("Types", &DropAnimatorSettings::Types);
    type.Field("Items", &DropAnimatorSettings::Items);
    type.Field("CountRange", &DropAnimatorSettings::CountRange);
}

// The mode is a bit mask, so Both (3) passes either sign, and zero counts as a gain. The range
// looks at size alone: with 5 to 10, a loss of -7 passes.
bool DropAnimatorSettings::IsCountValid(double count) const {
    const auto mode = static_cast<int32_t>(Mode);
    const bool sign = count >= 0 ? (mode & static_cast<int32_t>(ModifyMode::Add)) != 0
                                 : (mode & static_cast<int32_t>(ModifyMode::Remove)) != 0;
    if (!sign) return false;
    // One positive end is enough to switch the range on.
    if (CountRange.Left <= 0 && CountRange.Right <= 0) return true;
    const double size = std::abs(count);
    return CountRange.Left <= size && size <= CountRange.Right;
}

bool DropAnimatorSettings::IsTypeValid(DisplayType type) const {
    // Types 5 (binary 101) accepts display types 0 and 2; the remainder keeps the shift below 32,
    // so type 32 would share bit 0.
    return Types < 0 || (static_cast<uint32_t>(Types) >> (static_cast<uint32_t>(type) % 32) & 1u) != 0;
}

bool DropAnimatorSettings::IsItemValid(int32_t itemId) const {
    return Items.empty() || std::find(Items.begin(), Items.end(), itemId) != Items.end();
}

}  // namespace Dravik
