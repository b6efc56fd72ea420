#pragma once
// The device buffers through which a source plays a sound as it is decoded.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/SoundData.h"

namespace Engine {

/// A few device buffers that one source cycles through: decoded pieces of a stream are queued on the source and
/// refilled as they are played, going back to the start when the sound loops. Damage in the stream throws FileError
/// from Start or Refill; the source is then stopped with nothing queued. Needs the device's context to be current.
class StreamQueue {
public:
    static constexpr int kPieces = 4;

    StreamQueue(unsigned source, std::unique_ptr<SoundStream> stream, double pieceSeconds);
    ~StreamQueue();
    StreamQueue(const StreamQueue&) = delete;
    StreamQueue& operator=(const StreamQueue&) = delete;

    const SoundStream& Stream() const { return *stream; }
    /// Stops the source and queues the sound from `seconds` into it; starts the source when `play`.
    void Start(double seconds, bool play);
    /// Swaps the pieces played for the next ones and starts the source again if it ran dry; call while playing.
    void Refill();
    /// Stops the source and takes every piece off it.
    void Clear();
    void SetLoop(bool value);
    /// Seconds into the sound of what the source plays now.
    double Time() const;
    /// Played to its end: nothing left to decode and the source stopped. Never true while looping.
    bool Ended() const;

private:
    struct Piece {
        unsigned buffer;
        int64_t startFrame;
    };

    /// Decodes the next piece into `buffer` and queues it; false (the buffer left idle) at the end of the sound.
    bool Queue(unsigned buffer);
    void Unqueue(int count);

    unsigned source;
    std::unique_ptr<SoundStream> stream;
    size_t pieceFrames;
    bool loop = false;
    bool exhausted = false;
    // Oldest first; both lists keep the capacity of every piece, so refilling allocates nothing.
    std::vector<Piece> queued;
    std::vector<unsigned> idle;
    std::vector<int16_t> samples;
};

}  // namespace Engine
