/*
 * Sends one request and keeps its outcome in a state shared by the awaiter and the reply
 * callbacks. The reply and Abandon compete: whichever completes the state first wins, and the
 * other finds done set and changes nothing.
 */
#include "core/tools/WebRequestAwaiter.h"

#include <utility>

#include "core/queue/Delay.h"

namespace Dravik {

WebRequestAwaiter::WebRequestAwaiter(Engine::HttpRequest request) {
    // The callbacks hold the shared state, not the awaiter, so the state survives when the awaiter
    // is destroyed before the reply.
    Engine::Http::Send(std::move(request), [state = state](Engine::HttpResponse response) {
        Delay::Call([state, response = std::move(response)]() mutable {
            if (state->done) return;  // abandoned before
            state->response = std::move(response);
            state->Complete();
        });
    });
}

void WebRequestAwaiter::State::Complete() {
    // Set before the action runs, so an action that calls OnCompleted again gets its new action
    // run at once.
    done = true;
    // Run once and let go: the action may hold the awaiter that holds this state.
    if (auto action = std::exchange(continuation, {})) action();
}

bool WebRequestAwaiter::IsCompleted() const { return state->done; }

void WebRequestAwaiter::OnCompleted(std::function<void()> action) {
    if (state->done) {
        if (action) action();
        return;
    }
    state->continuation = std::move(action);
}

const Engine::HttpResponse& WebRequestAwaiter::GetResult() const { return state->response; }

void WebRequestAwaiter::Abandon(std::string error) {
    if (state->done) return;
    state->response = {};
    state->response.error = std::move(error);
    state->Complete();
}

}  // namespace Dravik
