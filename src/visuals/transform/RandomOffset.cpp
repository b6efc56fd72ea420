/*
 * Shifts the object once by a random offset drawn from the "offsets" stream.
 */
#include "visuals/transform/RandomOffset.h"

#include "base/Describe.h"
#include "base/Random.h"

namespace Dravik {

DESCRIBE(RandomOffset)

void RandomOffset::Describe(Engine::Type<RandomOffset>& type) { type.Field("MaxOffset", &RandomOffset::MaxOffset); }

void RandomOffset::OnCreate() {
    Engine::Random& random = Engine::Random::Stream("offsets");
    // The braces fix the draws to the order x, y, z; a MaxOffset of (2, 0, 1) moves x by up to 2
    // either way.
    const Engine::Vec3 offset{random.Range(-MaxOffset.x, MaxOffset.x), random.Range(-MaxOffset.y, MaxOffset.y),
                              random.Range(-MaxOffset.z, MaxOffset.z)};
    GetNode().SetWorldPosition(GetNode().WorldPosition() + offset);
    Destroy();
}

}  // namespace Dravik
