/*
 * Registers the two ends of each range type under the names `Left` and `Right`, tying each name to
 * its member.
 */
#include "core/numbers/Pairs.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(IntPair)
void IntPair::Describe(Engine::Type<IntPair>& type) {
    type.Field("Left", &IntPair::Left);
    type.Field("Right", &IntPair::Right);
}

DESCRIBE(FloatPair)
void FloatPair::Describe(Engine::Type<FloatPair>& type) {
    type.Field("Left", &FloatPair::Left);
    type.Field("Right", &FloatPair::Right);
}

}  // namespace Dravik
