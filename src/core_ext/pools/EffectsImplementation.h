#pragma once
// Serves the effect requests of the core's effects hub from the spawn pool "particles".
#include <string>

#include "base/Math.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Plays a named effect at a world position and gives it back to its pool once its particle systems are done
/// (at least 4 seconds). A missing pool or effect is logged as a warning and nothing is shown.
class EffectsImplementation {
public:
    /// Subscribes to the effects hub; once per launch, before the first scene.
    static void Init();
    static void SpawnEffect(Engine::Vec3 position, const std::string& effectName);
    /// The seconds an effect lasts: the longest duration plus upper start lifetime of its systems, at least 4.
    static double Lifetime(const Engine::Node& effect);
};

}  // namespace Dravik
