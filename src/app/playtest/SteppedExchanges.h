#pragma once
// The game's exchanges with its servers on the playtest's stepped clock: each answer reaches the game a fixed number
// of frames after its request went out, a frame waiting in real time for an answer that is slower. How fast the
// server and the machine are then never changes the frame in which the game reads an answer, and a seeded script
// plays the same game online as often as it is played.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Http.h"

namespace Dravik {

class SteppedExchanges {
public:
    /// Takes the game's exchanges over until destroyed; an answer reaches the game `answerFrames` frames after its
    /// request.
    explicit SteppedExchanges(int answerFrames);
    ~SteppedExchanges();
    SteppedExchanges(const SteppedExchanges&) = delete;
    SteppedExchanges& operator=(const SteppedExchanges&) = delete;

    /// Before each frame: hands the game the answers due by this frame, in the order of their requests, waiting
    /// for those that have not come yet (at most the request's time-out and a little, then as a network error).
    void BeforeFrame();

private:
    struct Exchange {
        uint64_t dueFrame = 0;
        int32_t timeoutSeconds = 0;
        std::optional<Engine::HttpResponse> answer;
        Engine::Http::Done done;
    };

    /// Shared with the worker's completions, which may come after this object is gone.
    struct Shared {
        uint64_t frame = 0;
        std::mutex lock;
        std::condition_variable arrived;
        std::deque<std::shared_ptr<Exchange>> exchanges;
    };

    const int answerFrames;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Dravik
