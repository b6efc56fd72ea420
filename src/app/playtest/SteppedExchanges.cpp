/*
 * Takes over the game's HTTP sending: each request is queued with the frame its answer falls due
 * in, while a worker makes the real transfer. Before a frame, the due exchanges are taken from the
 * front of the queue, with a real-time wait for a late one, and their callbacks run. Sender,
 * worker and frame loop share one state under one lock.
 */
#include "app/playtest/SteppedExchanges.h"

#include <chrono>
#include <utility>
#include <vector>

namespace Dravik {

namespace {
// Real seconds past a request's own time-out after which its frame stops waiting for the worker.
constexpr int kWorkerSlackSeconds = 5;
}  // namespace

SteppedExchanges::SteppedExchanges(int frames) : answerFrames(frames < 1 ? 1 : frames) {
    Engine::Http::SetSender(
        [state = shared, frames = answerFrames](Engine::HttpRequest request, Engine::Http::Done done) {
            auto exchange = std::make_shared<Exchange>();
            exchange->timeoutSeconds = request.timeoutSeconds;
            exchange->done = std::move(done);
            {
                std::lock_guard guard(state->lock);
                // With 3 frames, a request sent in frame 10 is due in frame 13. The delay is the
                // same for every request, so the queue stays sorted by due frame and looking at
                // its front is enough.
                exchange->dueFrame = state->frame + static_cast<uint64_t>(frames);
                state->exchanges.push_back(exchange);
            }
            Engine::Http::SendOnWorker(std::move(request), [state, exchange](Engine::HttpResponse response) {
                std::lock_guard guard(state->lock);
                exchange->answer = std::move(response);
                state->arrived.notify_all();
            });
        });
}

SteppedExchanges::~SteppedExchanges() {
    Engine::Http::SetSender({});
    // Answers still travelling find nobody to hand them to: the game they were for has ended.
    std::lock_guard guard(shared->lock);
    shared->exchanges.clear();
}

void SteppedExchanges::BeforeFrame() {
    std::vector<std::pair<Engine::Http::Done, Engine::HttpResponse>> due;
    {
        std::unique_lock guard(shared->lock);
        ++shared->frame;
        auto& exchanges = shared->exchanges;
        while (!exchanges.empty() && exchanges.front()->dueFrame <= shared->frame) {
            const std::shared_ptr<Exchange> exchange = exchanges.front();
            exchanges.pop_front();
            const auto limit = std::chrono::seconds(exchange->timeoutSeconds + kWorkerSlackSeconds);
            // The wait releases the lock, without which the worker could not store its answer.
            if (!shared->arrived.wait_for(guard, limit, [&] { return exchange->answer.has_value(); })) {
                exchange->answer.emplace();
                exchange->answer->error = "no answer from the worker";
            }
            due.emplace_back(std::move(exchange->done), std::move(*exchange->answer));
        }
    }
    // Callbacks run after the lock is released: one that sends a new request enters the sender,
    // which takes the same lock.
    for (auto& [done, answer] : due)
        if (done) done(std::move(answer));
}

}  // namespace Dravik
