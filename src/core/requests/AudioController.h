#pragma once
// Requests for sounds, flat or at a place in the world, served by the sound system.
#include <string>

#include "base/Event.h"
#include "base/Math.h"

namespace Dravik {

/// The hub between code that wants a sound and the sound system; unserved requests are dropped.
class AudioController {
public:
    static void Play(const std::string& soundId, float volume = 1) { OnAudioRequested2D.Raise(soundId, volume); }
    static void Play(const std::string& soundId, Engine::Vec3 position, float volume = 1) {
        OnAudioRequested3D.Raise(soundId, position, volume);
    }

    /// Sound id, volume.
    static inline Engine::Event<const std::string&, float> OnAudioRequested2D;
    /// Sound id, world position, volume.
    static inline Engine::Event<const std::string&, Engine::Vec3, float> OnAudioRequested3D;
};

}  // namespace Dravik
