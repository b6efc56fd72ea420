#pragma once
#include <cstdint>

#include "base/Ref.h"
#include "engine/audio/SoundPlayback.h"

namespace Dravik {

class Sound;
class SoundCategorySettings;

/// A playback object that knows which sound entry, category and sub-item it plays, and puts the game's volume
/// onto its sources: category × volume × master × fade, raised to 1.6, silent while sound is muted.
class SoundObject : public Engine::SoundPlayback {
    DESCRIBED(SoundObject, Engine::SoundPlayback)

public:
    /// Stores a volume given from outside as the volume without the category, so that the category cancels.
    void SetDirectVolume(float value);

    Engine::Ref<Sound> sound;
    Engine::Ref<SoundCategorySettings> category;
    /// The primary sub-item's index in the entry.
    int subItemId = -1;
    float callVolume = 1;
    float volumeWithoutCategory = 1;
    int lastChosen = -1;
    double startedPlaying = 0;

protected:
    float VolumeFor(float fade) const override;
};

}  // namespace Dravik
