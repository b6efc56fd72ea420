#pragma once
#include <cstdint>

#include "base/Ref.h"
#include "engine/audio/SoundPlayback.h"

namespace Dravik {

class Sound;
class SoundCategorySettings;

/// A playback object that knows which sound entry, category and sub-item it plays, and puts the game's volume
/// onto its sources: category × volume × master × fade, raised to 1.6, silent while sound is muted. For the
/// sequence loop modes it schedules each next sub-item on its other source shortly before the current one ends.
class SoundObject : public Engine::SoundPlayback {
    DESCRIBED(SoundObject, Engine::SoundPlayback)

public:
    /// Stores a volume given from outside as the volume without the category, so that the category cancels.
    void SetDirectVolume(float value);
    /// Lets an intro-loop-outro sequence leave its loop and play the outro.
    void FinishSequence() { finishRequested = true; }
    /// Items of the running sequence started so far, the first included.
    int SequencePlayed() const { return sequencePlayed; }
    /// Called when a play starts the object anew.
    void BeginSequence();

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
    void Update() override;

private:
    void ScheduleNext(int items);

    int sequencePlayed = 0;
    double nextStartsAt = 0;
    bool finishRequested = false;
};

}  // namespace Dravik
