#pragma once
// Waiting on the main thread for one HTTP exchange.
#include <functional>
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
    /// Keeps the one action to run on the main thread once the exchange completes (replacing an earlier one); it
    /// runs at once when the exchange has completed already.
    void OnCompleted(std::function<void()> continuation);
    /// The answer once completed: a network error when abandoned.
    const Engine::HttpResponse& GetResult() const;
    /// Completes the exchange as a network error with that text, unless the answer came first.
    void Abandon(std::string error);

private:
    struct State {
        bool done = false;
        Engine::HttpResponse response;
        std::function<void()> continuation;
        void Complete();
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Dravik
