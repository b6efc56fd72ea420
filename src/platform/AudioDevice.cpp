/*
 * Plays clips through OpenAL and, where no device can be used, keeps the same states and times
 * running on a clock. Clips and voices share ownership of one State and register in it, so it can
 * outlive the AudioDevice; Close sets their ids to 0, and from then on they are silent. A voice
 * with id 0 works out its position from offset, anchor and pitch, while one with an id asks OpenAL
 * or its stream. Update has to be called regularly, as it starts scheduled voices and refills
 * streams.
 */
#include "platform/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/SoundData.h"
#include "platform/StreamQueue.h"

namespace Engine {
namespace {

// OpenAL's current context belongs to the whole process, so a second device would take it from the
// first.
bool devicesOpen = false;

// Either variable is enough, and case is ignored, so "NONE" works too. An unset variable requests
// nothing.
bool SilenceRequested() {
    const char* audio = std::getenv("MENDWICK_AUDIO");
    const char* sdl = std::getenv("SDL_AUDIODRIVER");
    return (audio && strcasecmp(audio, "none") == 0) ||
           (sdl && (strcasecmp(sdl, "dummy") == 0 || strcasecmp(sdl, "none") == 0));
}

/// The device's right-handed frame from our left-handed one.
void ToDevice(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    // Our forward (0, 0, 1) becomes (0, 0, -1), the direction an OpenAL listener faces by default.
    out[2] = -v.z;
}

}  // namespace

// The two lists do not own their entries: clips and voices add themselves on construction and
// erase themselves on destruction, and each holds this State alive through a shared_ptr.
struct AudioDevice::State {
    const Clock& clock;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name = "none";
    std::vector<AudioSource*> sources;
    std::vector<AudioBuffer*> buffers;

    explicit State(const Clock& clock) : clock(clock) {}
    ~State() { Close(); }

    /// Takes every voice and clip off the device; they go on silently.
    void Close();
};

// Throws only for a second device. Any failure after that leaves the context null, and the object
// works silently.
AudioDevice::AudioDevice(const Clock& clock) {
    if (devicesOpen) throw std::logic_error("only one audio device can be open at a time");
    state = std::make_shared<State>(clock);
    // Set after the State exists, so an exception while making it does not leave the flag on.
    devicesOpen = true;
    if (SilenceRequested()) {
        Log::Info("sound is off by request; playing silently");
        return;
    }
    state->device = alcOpenDevice(nullptr);
    if (!state->device) {
        Log::Warning("no sound device could be opened; playing silently");
        return;
    }
    state->context = alcCreateContext(state->device, nullptr);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        Log::Warning("the sound device refused a context; playing silently");
        // Gives back the opened device, and the context if one was made, so that IsSilent is true
        // afterwards.
        state->Close();
        return;
    }
    if (const ALCchar* name = alcGetString(state->device, ALC_DEVICE_SPECIFIER)) state->name = name;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

AudioDevice::~AudioDevice() {
    // Closed by hand, because clips and voices may still hold the State and its own destructor
    // would then run much later.
    state->Close();
    devicesOpen = false;
}

// Voices go before clips, since OpenAL does not delete a buffer that a source still uses, and both
// go before the context. Everything released is zeroed, so a second call finds nothing to do.
void AudioDevice::State::Close() {
    for (AudioSource* source : sources) {
        if (source->id == 0) continue;
        // Carry the device's playback position over to the silent clock.
        if (source->state == PlayState::Playing || source->state == PlayState::Paused) {
            // Time() has to run while the id is still set, or it would read the clock instead of
            // the device. A voice 12.5 s into its clip gets offset 12.5 and the present as anchor,
            // so a second later, at pitch 1, it stands at 13.5.
            double time = source->Time();
            source->offset = time;
            source->anchor = clock.RealSeconds();
        }
        // The stream works on this source id, so it goes before the source is deleted.
        source->stream.reset();
        alSourceStop(source->id);
        alDeleteSources(1, &source->id);
        source->id = 0;
    }
    for (AudioBuffer* buffer : buffers) {
        if (buffer->id != 0) alDeleteBuffers(1, &buffer->id);
        buffer->id = 0;
    }
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
    }
    if (device) alcCloseDevice(device);
    device = nullptr;
    name = "none";
}

bool AudioDevice::IsSilent() const { return state->context == nullptr; }

std::string AudioDevice::Name() const { return state->name; }

std::shared_ptr<const AudioBuffer> AudioDevice::CreateBuffer(const SoundData& sound) {
    if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0) {
        throw std::invalid_argument("a sound must be mono or stereo with a positive sample rate");
    }
    unsigned id = 0;
    if (state->context) {
        size_t bytes = sound.samples.size() * sizeof(int16_t);
        // OpenAL takes the size as a signed 32-bit number. 16-bit stereo at 48000 Hz uses 192000
        // bytes a second, so the limit is near 11184 s, about three hours.
        if (bytes > static_cast<size_t>(std::numeric_limits<ALsizei>::max())) {
            throw std::runtime_error("the sound is too long for the sound device");
        }
        // OpenAL keeps an error until it is read; an older one would otherwise be blamed on this
        // sound.
        alGetError();
        alGenBuffers(1, &id);
        alBufferData(id, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(bytes), sound.sampleRate);
        if (ALenum error = alGetError(); error != AL_NO_ERROR) {
            // No AudioBuffer owns the id yet, so it has to be released before the throw.
            alDeleteBuffers(1, &id);
            throw std::runtime_error(std::string("the sound device refused a sound: ") + alGetString(error));
        }
    }
    return std::shared_ptr<const AudioBuffer>(new AudioBuffer(state, id, sound.Duration(), sound.channels));
}

std::shared_ptr<const AudioBuffer> AudioDevice::CreateBuffer(const SoundFormat& format,
                                                             const std::function<SoundData()>& decode) {
    // The decoder runs only when there is a device to hold the samples. A silent clip needs just
    // its length and channels, which the format gives.
    if (state->context) return CreateBuffer(decode());
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0 || format.frames <= 0) {
        throw std::invalid_argument("a sound must be mono or stereo with a positive sample rate and length");
    }
    return std::shared_ptr<const AudioBuffer>(new AudioBuffer(state, 0, format.Duration(), format.channels));
}

std::shared_ptr<const AudioBuffer> AudioDevice::CreateStream(const SoundFormat& format, OpenSoundStream open,
                                                             double pieceSeconds) {
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0 || format.frames <= 0 || !open) {
        throw std::invalid_argument("a stream must be mono or stereo with a positive sample rate and length");
    }
    // The clip has no device buffer of its own, even with a device present. Each voice opens its
    // own stream from openStream, so several can play the clip at different positions.
    std::shared_ptr<AudioBuffer> clip(new AudioBuffer(state, 0, format.Duration(), format.channels));
    clip->openStream = std::move(open);
    clip->pieceSeconds = pieceSeconds;
    return clip;
}

std::unique_ptr<AudioSource> AudioDevice::CreateSource() {
    unsigned id = 0;
    if (state->context) {
        alGetError();
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("the sound device has no free voice; this one plays silently");
            // Running out of voices is no error for the caller, who gets a voice that keeps time
            // but is not heard.
            id = 0;
        }
    }
    return std::unique_ptr<AudioSource>(new AudioSource(state, id));
}

void AudioDevice::SetListener(Vec3 position, Vec3 forward, Vec3 up) {
    if (!state->context) return;
    float at[3], orientation[6];
    ToDevice(position, at);
    // OpenAL expects six numbers here, the forward vector and then the up vector.
    ToDevice(forward, orientation);
    ToDevice(up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
}

// A stream's queue runs dry if this is called too rarely, and a scheduled voice starts no earlier
// than the first call, or State() query, after its time.
void AudioDevice::Update() {
    double now = state->clock.RealSeconds();
    for (AudioSource* source : state->sources) {
        if (source->state == PlayState::Scheduled && now >= source->anchor) source->StartNow(now);
        if (source->state == PlayState::Playing && source->stream) source->RefillStream();
    }
}

AudioBuffer::AudioBuffer(std::shared_ptr<AudioDevice::State> device, unsigned id, double duration, int channels)
    : device(std::move(device)), id(id), duration(duration), channels(channels) {
    this->device->buffers.push_back(this);
}

AudioBuffer::~AudioBuffer() {
    // After Close the id is 0, so a clip that outlives the device makes no OpenAL call.
    if (id != 0) alDeleteBuffers(1, &id);
    std::erase(device->buffers, this);
}

AudioSource::AudioSource(std::shared_ptr<AudioDevice::State> device, unsigned id) : device(std::move(device)), id(id) {
    this->device->sources.push_back(this);
    ApplyPlacement();
}

AudioSource::~AudioSource() {
    stream.reset();
    if (id != 0) {
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    std::erase(device->sources, this);
}

double AudioSource::Now() const { return device->clock.RealSeconds(); }

double AudioSource::Length() const { return buffer ? buffer->Duration() : 0; }

bool AudioSource::Silent() const { return id == 0; }

// False for a silent voice even with a streamed clip: nothing is decoded then, and the clock alone
// gives its position.
bool AudioSource::Streams() const { return !Silent() && buffer && buffer->Streamed(); }

// Drops the broken stream instead of clearing it, so the next Play opens a new one and starts at
// the beginning.
void AudioSource::StopForError(const std::exception& error) {
    Log::Error("the sound stops: {}", error.what());
    stream.reset();
    state = PlayState::Stopped;
    offset = 0;
    alSourceStop(id);
}

// The stream is opened on first use and kept for later starts and seeks until the clip changes.
// Exceptions from opening or decoding end here as a stopped voice and do not reach the caller of
// Play or Seek.
void AudioSource::StreamFrom(double seconds, bool play) {
    try {
        if (!stream) {
            stream = std::make_unique<StreamQueue>(id, buffer->openStream(), buffer->pieceSeconds);
            // SetLoop reaches only a stream that exists, so a new one has to be told the present
            // setting.
            stream->SetLoop(loop);
        }
        stream->Start(seconds, play);
    } catch (const std::exception& error) {
        StopForError(error);
    }
}

void AudioSource::RefillStream() {
    try {
        stream->Refill();
    } catch (const std::exception& error) {
        StopForError(error);
    }
}

void AudioSource::SetBuffer(std::shared_ptr<const AudioBuffer> clip) {
    // Checked before anything changes, so after the throw the voice still has its old clip and
    // state.
    if (clip && clip->device != device) throw std::invalid_argument("the sound belongs to another audio device");
    // OpenAL refuses a new buffer on a playing or paused source, so the stop comes first. A
    // streamed clip then attaches 0, which leaves the source free for queueing.
    Stop();
    stream.reset();
    if (!Silent()) alSourcei(id, AL_BUFFER, clip && clip->id ? static_cast<ALint>(clip->id) : 0);
    buffer = std::move(clip);
    // A streamed clip loops by queueing its start again, never by the device.
    if (!Silent()) alSourcei(id, AL_LOOPING, loop && !Streams() ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float value) {
    volume = std::max(0.0f, FiniteOr(value, 1.0f));
    if (!Silent()) alSourcef(id, AL_GAIN, volume);
}

void AudioSource::SetPitch(float value) {
    // Settles the time played at the old pitch before the new one applies. After 4 s at pitch 1, a
    // change to 2 stores offset 4, and a second later the clip is at 6; without this it would jump
    // to 10.
    if (state == PlayState::Playing) {
        offset = ClipTime(Now());
        anchor = Now();
    }
    pitch = std::clamp(FiniteOr(value, 1.0f), 0.01f, 16.0f);
    if (!Silent()) alSourcef(id, AL_PITCH, pitch);
}

void AudioSource::SetPan(float value) {
    pan = std::clamp(FiniteOr(value, 0.0f), -1.0f, 1.0f);
    // Pan and position exclude each other, and the one set last decides the placement.
    spatial = false;
    ApplyPlacement();
}

void AudioSource::SetPosition(Vec3 value) {
    position = value;
    spatial = true;
    ApplyPlacement();
}

void AudioSource::SetDistances(float nearValue, float farValue) {
    nearDistance = std::max(0.0f, FiniteOr(nearValue, 1.0f));
    // The linear distance model divides by far minus near, so far is pushed past near: near 5 with
    // far 2 gives 5.001.
    farDistance = std::max(nearDistance + 1e-3f, FiniteOr(farValue, 100.0f));
    ApplyPlacement();
}

void AudioSource::ApplyPlacement() {
    if (Silent()) return;
    float at[3];
    if (spatial) {
        ToDevice(position, at);
        alSourcei(id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(id, AL_ROLLOFF_FACTOR, 1);
    } else {
        // On a unit circle around the listener, so that only the direction changes and never the loudness.
        ToDevice({pan, 0, std::sqrt(1 - pan * pan)}, at);
        // The position is relative to the listener and so moves with it. Pan 0.6 gives (0.6, 0,
        // 0.8), which has length 1. Rolloff 0 switches the distance model off.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    }
    alSourcefv(id, AL_POSITION, at);
    alSourcef(id, AL_REFERENCE_DISTANCE, nearDistance);
    alSourcef(id, AL_MAX_DISTANCE, farDistance);
}

void AudioSource::SetLoop(bool value) {
    // The position is settled under the old rule first. A looped 10 s clip that has run for 23 s
    // stands at 3; if looping ended without this, the clock would read 23 and the clip would count
    // as over.
    if (state == PlayState::Playing) {
        offset = ClipTime(Now());
        anchor = Now();
    }
    loop = value;
    if (stream) stream->SetLoop(loop);
    if (!Silent()) alSourcei(id, AL_LOOPING, loop && !Streams() ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
    if (!buffer) return;
    if (state == PlayState::Playing) return;
    if (state == PlayState::Paused) {
        state = PlayState::Playing;
        // offset holds the position from Pause, so only the time from now on may be added to it.
        anchor = Now();
        if (!Silent()) alSourcePlay(id);
        return;
    }
    StartNow(Now());
}

void AudioSource::PlayAfter(double seconds) {
    if (!buffer) return;
    // Written as a negation so that NaN, like zero and negative delays, means playing now.
    if (!(seconds > 0)) {
        Play();
        return;
    }
    if (state != PlayState::Stopped) Stop();
    state = PlayState::Scheduled;
    anchor = Now() + seconds;
}

// A start planned for 10.00 s but noticed at 10.05 begins 0.05 s into the clip at pitch 1, so
// sounds planned together stay together.
void AudioSource::StartNow(double now) {
    // A scheduled start keeps its planned time as the anchor, so a late one catches up with the clock.
    if (state != PlayState::Scheduled) anchor = now;
    state = PlayState::Playing;
    if (Streams()) {
        StreamFrom(ClipTime(now), true);
    } else if (!Silent()) {
        // Set before playing, since OpenAL applies an offset given to a stopped source at its next
        // start.
        alSourcef(id, AL_SEC_OFFSET, static_cast<float>(ClipTime(now)));
        alSourcePlay(id);
    }
}

// With offset 2, 3 s since the anchor and pitch 2, the time is 8. In a 5 s clip that gives 3 when
// looped and 5, the end, when not. Without a clip the length is 0, and so is the result.
double AudioSource::ClipTime(double now) const {
    double length = Length();
    double time = offset + (now - anchor) * pitch;
    return loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

void AudioSource::Pause() {
    // Asks State() rather than the field, so a voice that has ended meanwhile is not paused.
    if (State() != PlayState::Playing) return;
    // Read while the state is still Playing; in other states Time() just returns the old offset.
    offset = Time();
    state = PlayState::Paused;
    if (!Silent()) alSourcePause(id);
}

void AudioSource::Stop() {
    state = PlayState::Stopped;
    offset = 0;
    // Empties the queue but keeps the stream open for the next start.
    if (stream) stream->Clear();
    if (!Silent()) {
        alSourceStop(id);
        alSourceRewind(id);
    }
}

void AudioSource::Seek(double seconds) {
    // NaN and infinity become 0, and the rest is held within the clip. On a stopped voice only the
    // offset is stored, and the next Play starts from there.
    offset = std::clamp(FiniteOr(seconds, 0.0), 0.0, Length());
    if (state == PlayState::Playing) anchor = Now();
    if (!Silent() && (state == PlayState::Playing || state == PlayState::Paused)) {
        if (Streams()) {
            StreamFrom(offset, state == PlayState::Playing);
        } else {
            alSourcef(id, AL_SEC_OFFSET, static_cast<float>(offset));
        }
    }
}

// Goes through State() and so may start a due voice or stop one that has ended. When not playing,
// offset is the answer: the paused position, or 0 after the end.
double AudioSource::Time() {
    PlayState now = State();
    if (now != PlayState::Playing) return offset;
    if (Streams()) return stream ? stream->Time() : offset;
    if (!Silent()) {
        float seconds = 0;
        alGetSourcef(id, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    return ClipTime(Now());
}

// More than a getter: it starts a scheduled voice that is due and then tests for the end. A silent
// 2 s clip planned for 10 and first asked about at 13 starts and ends in the same call, which
// returns Stopped.
PlayState AudioSource::State() {
    double now = Now();
    if (state == PlayState::Scheduled && now >= anchor) StartNow(now);
    if (state != PlayState::Playing) return state;
    bool ended;
    if (Silent()) {
        ended = !loop && offset + (now - anchor) * pitch >= Length();
    } else if (Streams()) {
        // OpenAL also stops a source whose queue has run empty, so a stopped source does not prove
        // that the stream is over, and the stream itself is asked.
        ended = !stream || stream->Ended();
    } else {
        ALint playing = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &playing);
        ended = playing != AL_PLAYING;
    }
    if (ended) {
        state = PlayState::Stopped;
        offset = 0;
    }
    return state;
}

}  // namespace Engine
