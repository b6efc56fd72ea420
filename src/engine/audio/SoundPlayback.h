#pragma once
#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "engine/audio/SoundSource.h"

namespace Engine {

/// How long a playback object made by SoundPlayback::Make lives.
enum class SoundLifetime {
    /// Taken from the "Sounds" pool of the active scene and given back when it ends.
    Pooled,
    /// A fresh object of the active scene, destroyed when it ends.
    Scene,
    /// A fresh object that survives scene loads, destroyed when it ends.
    Persistent,
};

/// A pooled sound object: plays its primary source (the secondary one carries the next clip of a sequence), starts
/// after a delay or at a time of the audio clock, fades in and out, pauses and resumes with fades, and says when its
/// sound ended by itself. When it ends or is stopped it goes back to its pool, or is destroyed when no pool made it.
/// Fades run on the audio clock, so they go on while game time is scaled.
class SoundPlayback : public Component {
    DESCRIBED(SoundPlayback, Component)

public:
    /// An object that goes without its hooks (made while its scene was being unloaded) leaves the live list too.
    ~SoundPlayback() override;

    /// Every playback object from its play until it ends or is stopped, paused ones included.
    static const std::vector<SoundPlayback*>& Live();
    /// A playback object copied from a template that carries one, at a world position, attached to `parent` when
    /// given. Throws std::invalid_argument when the template has no SoundPlayback.
    static SoundPlayback& Make(const Node& original, SoundLifetime lifetime, Vec3 position, Node* parent = nullptr);

    SoundSource& Primary();
    /// The second source, added on first use.
    SoundSource& Secondary();
    bool HasSecondary() const { return static_cast<bool>(secondary); }
    void SwapSources();

    /// The part of the clip that plays: from `start` seconds to `stop` (0: the clip's end).
    void SetClipRange(float start, float stop);
    float ClipStart() const { return clipStart; }
    /// (The stop time, or the clip's length) minus the start time.
    double ClipPlayLength() const;
    /// Seconds since the start of the played part.
    double CurrentTime();

    /// Starts the primary source after `delay` seconds.
    void Play(double delay = 0);
    /// Starts the primary source at a time of the audio clock.
    void PlayScheduled(double audioTime);
    /// Fades in over `seconds` from the start of the sound.
    void FadeIn(double seconds);
    /// Fades out over `seconds` and stops; a negative length takes the default fade-out, and 0 stops at once.
    void Stop(double fadeSeconds = 0);
    /// Pauses after fading out over `seconds` (at once for 0).
    void Pause(double fadeSeconds = 0);
    /// Resumes, fading in over `seconds`.
    void Unpause(double fadeSeconds = 0);

    /// Started (or waiting to start) and neither paused nor ended.
    bool IsPlaying();
    bool IsPaused() const { return paused; }
    bool IsFadingOut() const;
    /// Counts the plays that ended or were stopped, so that a holder can tell its play from a later one.
    uint32_t Releases() const { return releases; }
    /// Audio-clock seconds at which it was told to play; orders the oldest of several.
    double StartedAt() const { return startedAt; }

    /// The volume before fades; the sources get VolumeFor(fade).
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The fade-out that a negative stop length and the end of a sound that does not loop use, in seconds.
    void SetDefaultFadeOut(float seconds) { defaultFadeOut = seconds; }
    /// Shapes fades with an equal-power (sine) curve instead of a straight line.
    void SetEqualPowerFades(bool value) { equalPowerFades = value; }
    /// The current fade factor, 0..1.
    float Fade() const;
    /// Puts the current volume onto the sources (after a change of what VolumeFor depends on).
    void ApplyVolume();

    /// Raised when the sound ended by itself (not when it was stopped), before the object goes back.
    Event<SoundPlayback&> OnCompletelyPlayed;

protected:
    /// What the sources play at for a fade factor; a game class may add its own factors.
    virtual float VolumeFor(float fade) const { return volume * fade; }

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class AfterFade { Nothing, Stop, Pause };
    void BeginFade(float to, double seconds, AfterFade then);
    void FinishFade();
    void Start();
    void Release(bool ended);
    bool SourcesBusy();
    void Leave();

    Ref<SoundSource> primary;
    Ref<SoundSource> secondary;
    float volume = 1;
    float clipStart = 0;
    float clipStop = 0;
    float defaultFadeOut = 0;
    bool equalPowerFades = false;

    bool live = false;
    uint32_t releases = 0;
    bool paused = false;
    bool releasing = false;
    double startedAt = 0;
    double soundStart = 0;  // audio-clock time at which the primary source starts
    // A fade goes from `fadeFrom` to `fadeTo` between `fadeBegin` and `fadeBegin + fadeLength` on the audio clock.
    float fadeFrom = 1;
    float fadeTo = 1;
    double fadeBegin = 0;
    double fadeLength = 0;
    AfterFade afterFade = AfterFade::Nothing;
};

}  // namespace Engine
