/*
 * One exchange whose outcome lives in a state shared by the awaiter and the response callback;
 * whichever of answer and abandonment sets `done` first decides the result.
 */
#include "network/WebRequestAwaiter.h"

#include "core/queue/Delay.h"

namespace Dravik {

WebRequestAwaiter::WebRequestAwaiter(Engine::HttpRequest request) {
    // The callback holds the shared state rather than `this`, so the awaiter may be destroyed
    // while the request is under way.
    Engine::Http::Send(std::move(request), [state = state](Engine::HttpResponse response) {
        Delay::Call([state, response = std::move(response)]() mutable {
            if (state->done) return;  // abandoned before
            state->response = std::move(response);
            state->done = true;
        });
    });
}

bool WebRequestAwaiter::IsCompleted() const { return state->done; }

const Engine::HttpResponse& WebRequestAwaiter::GetResult() const { return state->response; }

void WebRequestAwaiter::Abandon(std::string error) {
    if (state->done) return;
    state->response = {};
    state->response.error = std::move(error);
    state->done = true;
}

}  // namespace Dravik
