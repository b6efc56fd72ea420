#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class SoundListener;

/// Plays one clip from its node: volume, pitch, pan, loop, seeking, a start after a delay or at a time of the audio
/// clock, and fading with the distance to the listener (linear from `minDistance` to silence at `maxDistance`, mixed
/// in by `spatialBlend`). It stops when disabled. Without a sound device its time runs on the audio clock silently.
class SoundSource : public Component {
    DESCRIBED(SoundSource, Component)

public:
    AudioClip* Clip() const { return clip.Get(); }
    /// Stops and takes another clip (or none).
    void SetClip(AudioClip* value);

    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Playback rate: 2 is an octave up and twice as fast.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    /// -1 is the left speaker, 1 the right.
    float Pan() const { return pan; }
    void SetPan(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// 0 is flat, 1 fully positional.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    void SetDistances(float nearDistance, float farDistance);
    bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Plays from the current time, or resumes when paused; without a clip nothing happens.
    void Play();
    /// Starts `seconds` from now.
    void PlayDelayed(double seconds);
    /// Starts at a time of the audio clock (Audio::Now()); a time passed starts now.
    void PlayScheduled(double audioTime);
    void Pause();
    void UnPause();
    /// Stops and rewinds.
    void Stop();

    /// Playing or waiting for its scheduled start; a paused or ended source is not.
    bool IsPlaying();
    bool IsPaused();
    bool IsScheduled();
    /// Seconds into the clip.
    double Time();
    /// Moves to a time in the clip (clamped to it); keeps playing when it was.
    void Seek(double seconds);

    /// The volume that reaches the device: `volume` times the distance fading.
    float AudibleVolume() const;
    /// The stereo position that reaches the device: `pan`, mixed towards the side the listener hears it from.
    float AudiblePan() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    /// The voice on the current device, made on first use.
    AudioSource& Voice();
    void ApplyPlacement();

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    std::unique_ptr<AudioSource> voice;
    uint64_t generation = 0;
};

}  // namespace Engine
