#pragma once
// Timeline tracks of sound: sound entries played at their clips' starts, and the music's volume over time.
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/timeline/Timeline.h"

namespace Dravik {

/// What a sound clip plays: an entry, where (an offset from the timeline's owner) and how loud.
struct AudioFXPlayable {
    DESCRIBED_STRUCT(AudioFXPlayable)

    std::string Sound;
    Engine::Vec3 Position{0};
    float Volume = 1;
};

/// Plays its sound entry when the head enters it, at `Parent` (the timeline's owner when empty) moved by the
/// offset, whose x is mirrored on a parent turned over horizontally; without any parent in front of the listener.
/// Left without a duration, it lasts as long as the first clip of its entry (a second without one).
class AudioFX : public Engine::TimelineClip {
    DESCRIBED(AudioFX, Engine::TimelineClip)

public:
    float NaturalDuration() const override;
    void OnBegin(Engine::TimelineDirector& director, float localTime) override;

    AudioFXPlayable Settings;
    Engine::Ref<Engine::Node> Parent;
};

/// A track of sound clips, each named after its entry.
class AudioFXTrack : public Engine::TimelineTrack {
    DESCRIBED(AudioFXTrack, Engine::TimelineTrack)

public:
    void Build(Engine::TimelineDirector& director) override;
};

/// What a music volume clip carries while the timeline plays: its volume, copied from the clip when the track
/// is built.
struct TimelineBGMVolumePlayable {
    float Volume = 1;
};

/// Blends the carried volumes of a track's clips by their weights: 1 where no clip is active, a clip's volume
/// inside it, and a blend where clips ease in, out or overlap.
struct TimelineBGMVolumeMixerPlayable {
    std::vector<TimelineBGMVolumePlayable> inputs;

    float Mix(const std::vector<float>& weights) const;
};

/// A stretch over which the music plays at `Volume`.
class TimelineBGMVolumeAsset : public Engine::TimelineClip {
    DESCRIBED(TimelineBGMVolumeAsset, Engine::TimelineClip)

public:
    TimelineBGMVolumePlayable CreatePlayable() const { return {Volume}; }

    float Volume = 1;
};

/// Sets the volume of the playing music every frame to what its mixer blends of its clips.
class TimelineBGMVolumeTrack : public Engine::TimelineTrack {
    DESCRIBED(TimelineBGMVolumeTrack, Engine::TimelineTrack)

public:
    void Build(Engine::TimelineDirector& director) override;
    void Mix(Engine::TimelineDirector& director, const std::vector<float>& weights) override;

private:
    TimelineBGMVolumeMixerPlayable mixer;
};

}  // namespace Dravik
