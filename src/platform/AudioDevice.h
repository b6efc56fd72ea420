#pragma once
// Sound output: clips loaded onto the device, sources that play them, and the listener.
#include <functional>
#include <memory>
#include <string>

#include "base/Math.h"

namespace Engine {

class Clock;
struct SoundData;
struct SoundFormat;
class AudioBuffer;
class AudioSource;
class SoundStream;
class StreamQueue;

/// Opens a sound for decoding a piece at a time; throws FileError when it cannot.
using OpenSoundStream = std::function<std::unique_ptr<SoundStream>()>;

/// The sound device and its one listener. Only one is open at a time. With no device, or `MENDWICK_AUDIO=none`, or
/// `SDL_AUDIODRIVER=dummy` (or `none`), every call still works and nothing is heard. The clock must outlive the device
/// and its sources; sources and clips may outlive the device.
class AudioDevice {
public:
    struct State;

    explicit AudioDevice(const Clock& clock);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    /// The device's name, or "none".
    std::string Name() const;

    /// Puts a decoded sound on the device; throws std::runtime_error when the device refuses it.
    std::shared_ptr<const AudioBuffer> CreateBuffer(const SoundData& sound);
    /// The same for a sound not decoded yet: `decode` runs only when the device will play it, so a silent device
    /// keeps just the sound's length from `format`.
    std::shared_ptr<const AudioBuffer> CreateBuffer(const SoundFormat& format,
                                                    const std::function<SoundData()>& decode);
    /// A long sound played as it is decoded: each source that plays it opens its own stream and keeps a few pieces
    /// of `pieceSeconds` queued. Damage found while playing stops that source with an error in the log. A silent
    /// device never opens the stream.
    std::shared_ptr<const AudioBuffer> CreateStream(const SoundFormat& format, OpenSoundStream open,
                                                    double pieceSeconds = 0.25);
    std::unique_ptr<AudioSource> CreateSource();

    /// Where the listener is, in world coordinates (left-handed, y up), and which way it faces.
    void SetListener(Vec3 position, Vec3 forward = {0, 0, 1}, Vec3 up = {0, 1, 0});

    /// Starts scheduled sources whose time has come and refills the queues of streamed ones; call once a frame.
    void Update();

private:
    std::shared_ptr<State> state;
};

/// A clip held by the audio device, shared by the sources that play it.
class AudioBuffer {
public:
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    double Duration() const { return duration; }
    int Channels() const { return channels; }
    /// Decoded while it plays rather than held on the device.
    bool Streamed() const { return static_cast<bool>(openStream); }

private:
    friend class AudioDevice;
    friend class AudioSource;
    AudioBuffer(std::shared_ptr<AudioDevice::State> device, unsigned id, double duration, int channels);

    std::shared_ptr<AudioDevice::State> device;
    unsigned id;
    double duration;
    int channels;
    OpenSoundStream openStream;
    double pieceSeconds = 0;
};

enum class PlayState { Stopped, Scheduled, Playing, Paused };

/// One voice. Pan places a 2D sound between the speakers; SetPosition makes it a 3D sound that fades linearly from
/// full volume at the near distance to silence at the far one. Both act on mono clips; stereo clips play as they are.
/// Without a device it plays silently on the device's clock: its time advances and it stops when the clip ends.
class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Stops the source and gives it another clip (or none).
    void SetBuffer(std::shared_ptr<const AudioBuffer> clip);
    const std::shared_ptr<const AudioBuffer>& Buffer() const { return buffer; }

    void SetVolume(float value);
    /// Playback rate: 2 is an octave up and twice as fast. Clamped to 0.01..16.
    void SetPitch(float value);
    /// -1 is the left speaker, 1 the right; makes the source a 2D one.
    void SetPan(float value);
    /// A point in the world (left-handed, y up); makes the source a 3D one.
    void SetPosition(Vec3 value);
    void SetDistances(float nearDistance, float farDistance);
    void SetLoop(bool value);

    /// Plays from the current time, or resumes after Pause. Without a clip it stays stopped.
    void Play();
    /// Starts playing `seconds` from now on the device's clock; until then the state is Scheduled.
    void PlayAfter(double seconds);
    void Pause();
    /// Stops and rewinds to the start.
    void Stop();
    /// Moves to a time in the clip, clamped to its length; keeps playing if it was.
    void Seek(double seconds);

    /// Seconds into the clip.
    double Time();
    PlayState State();
    /// True while scheduled, playing or paused.
    bool IsPlaying() { return State() != PlayState::Stopped; }

private:
    friend class AudioDevice;
    AudioSource(std::shared_ptr<AudioDevice::State> device, unsigned id);

    void StartNow(double now);
    bool Streams() const;
    /// Queues the streamed clip from `seconds` (opening it first), starting it when `play`; on failure logs it and
    /// stops.
    void StreamFrom(double seconds, bool play);
    /// Keeps a streamed clip's queue full while it plays; on failure logs it and stops.
    void RefillStream();
    void StopForError(const std::exception& error);
    /// Where the clip is by the clock while playing.
    double ClipTime(double now) const;
    void ApplyPlacement();
    double Now() const;
    double Length() const;
    bool Silent() const;

    std::shared_ptr<AudioDevice::State> device;
    unsigned id;
    std::shared_ptr<const AudioBuffer> buffer;
    std::unique_ptr<StreamQueue> stream;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    Vec3 position{0, 0, 0};
    bool spatial = false;
    float nearDistance = 1;
    float farDistance = 100;
    bool loop = false;
    PlayState state = PlayState::Stopped;
    // The clip time `offset` was reached at clock time `anchor`; while scheduled, `anchor` is the start time.
    double offset = 0;
    double anchor = 0;
};

}  // namespace Engine
