#pragma once
// Waiting on the main thread for one HTTP exchange.
#include <memory>
#include <string>

#include "platform/Http.h"

namespace Dravik {

/// One exchange, sent as the awaiter is made; its answer comes to the main thread through the call queue. The
/// awaiter may be dropped or abandoned before the answer comes: the answer then goes nowhere.
class WebRequestAwaiter {
public:
    explicit WebRequestAwaiter(Engine::HttpRequest request);

    /// Whether the answer came, or the exchange was abandoned.
    bool IsCompleted() const;
    /// The answer once completed: a network error when abandoned.
    const Engine::HttpResponse& GetResult() const;
    /// Completes the exchange as a network error with that text, unless the answer came first.
    void Abandon(std::string error);

private:
    struct State {
        bool done = false;
        Engine::HttpResponse response;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Dravik
