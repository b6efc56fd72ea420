#pragma once
// Requests for visual effects at a place in the world, served by the effects pool.
#include <string>

#include "base/Event.h"
#include "base/Math.h"

namespace Dravik {

/// The hub between code that wants an effect and the pool that plays it; unserved requests are dropped.
class Effects {
public:
    static void Play(Engine::Vec3 position, const std::string& effectName = "Puff") {
        OnEffectRequested.Raise(position, effectName);
    }

    /// World position, effect name.
    static inline Engine::Event<Engine::Vec3, const std::string&> OnEffectRequested;
};

}  // namespace Dravik
