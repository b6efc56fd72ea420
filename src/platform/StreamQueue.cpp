/*
 * Plays a sound stream through an OpenAL source in short decoded pieces, so the whole sound is not
 * held decoded. Buffers move between two lists: Queue decodes into an idle one and hangs it on the
 * source, and Unqueue takes the oldest back. Start fills the idle buffers from a chosen time, and
 * Refill, called during play, recycles the played ones. The exhausted flag, set when the stream
 * has no more frames, stops decoding and lets Ended tell a finished sound from one that ran dry.
 */
#include "platform/StreamQueue.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

StreamQueue::StreamQueue(unsigned sourceId, std::unique_ptr<SoundStream> streamValue, double pieceSeconds)
    : source(sourceId), stream(std::move(streamValue)) {
    // Rounded up to whole frames: 0.01 seconds at 22050 Hz is 220.5, so 221 frames.
    const double frames = std::ceil(std::clamp(pieceSeconds, 0.01, 10.0) * stream->Format().sampleRate);
    pieceFrames = static_cast<size_t>(frames);
    unsigned buffers[kPieces] = {};
    // Drops any earlier error, so that the check below sees only that of alGenBuffers.
    alGetError();
    alGenBuffers(kPieces, buffers);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("the sound device has no buffers left for a stream");
    idle.assign(std::begin(buffers), std::end(buffers));
    queued.reserve(kPieces);
    samples.reserve(pieceFrames * static_cast<size_t>(stream->Format().channels));
}

StreamQueue::~StreamQueue() {
    // OpenAL refuses to delete a buffer still queued on a source; this also brings every buffer
    // into `idle`.
    Clear();
    alDeleteBuffers(static_cast<ALsizei>(idle.size()), idle.data());
}

void StreamQueue::Clear() {
    alSourceStop(source);
    Unqueue(static_cast<int>(queued.size()));
}

void StreamQueue::Unqueue(int count) {
    for (int i = 0; i < count && !queued.empty(); ++i) {
        unsigned buffer = queued.front().buffer;
        alSourceUnqueueBuffers(source, 1, &buffer);
        idle.push_back(queued.front().buffer);
        queued.erase(queued.begin());
    }
}

void StreamQueue::Start(double seconds, bool play) {
    Clear();
    exhausted = false;
    const double frame = std::floor(std::max(0.0, seconds) * stream->Format().sampleRate);
    stream->Seek(static_cast<int64_t>(std::min(frame, static_cast<double>(stream->Format().frames))));
    try {
        while (!idle.empty() && Queue(idle.back())) {
        }
    } catch (...) {
        Clear();
        throw;
    }
    if (play && !queued.empty()) alSourcePlay(source);
}

bool StreamQueue::Queue(unsigned buffer) {
    if (exhausted) return false;
    int64_t start = stream->Position();
    stream->Read(pieceFrames, samples);
    // `start > 0` means something was decoded before the end, so an empty sound ends here instead
    // of looping on nothing.
    if (samples.empty() && loop && start > 0) {
        stream->Seek(0);
        start = 0;
        stream->Read(pieceFrames, samples);
    }
    if (samples.empty()) {
        exhausted = true;
        return false;
    }
    const SoundFormat& format = stream->Format();
    alBufferData(buffer, format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), format.sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    std::erase(idle, buffer);
    queued.push_back({buffer, start});
    return true;
}

void StreamQueue::Refill() {
    ALint played = 0, state = AL_STOPPED;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that ran dry (a long frame) has played everything queued; it starts again from the next piece.
    const bool dry = state == AL_STOPPED && !exhausted;
    // `played` may have been read just before the source stopped, so a dry source gives back its
    // whole queue.
    Unqueue(dry ? static_cast<int>(queued.size()) : played);
    try {
        while (!idle.empty() && Queue(idle.back())) {
        }
    } catch (...) {
        Clear();
        throw;
    }
    if (dry && !queued.empty()) alSourcePlay(source);
}

void StreamQueue::SetLoop(bool value) {
    loop = value;
    // Lets the next Refill decode again from the start, even after the sound had ended.
    if (loop) exhausted = false;
}

double StreamQueue::Time() const {
    if (queued.empty()) return static_cast<double>(stream->Position()) / stream->Format().sampleRate;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // OpenAL counts the offset from the start of the oldest queued buffer: a piece starting at
    // frame 44100 with offset 22050 is 1.5 seconds at 44100 Hz.
    const int64_t frame = queued.front().startFrame + std::max<ALint>(offset, 0);
    return static_cast<double>(std::min(frame, stream->Format().frames)) / stream->Format().sampleRate;
}

bool StreamQueue::Ended() const {
    if (!exhausted) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace Engine
