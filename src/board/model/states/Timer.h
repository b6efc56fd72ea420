#pragma once
// The one timer of board elements.
#include <cstdint>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// Counts whole game-clock seconds while it works and is not paused, goes on counting while the game is closed,
/// and raises its end once. The end is not polled: one entry of the conditional queue waits for the end second
/// and is removed when the timer pauses, stops or is re-planned. Without a live queue it never ends by itself.
class Timer : public Engine::Object, public ISerializable {
    DESCRIBED(Timer, Engine::Object)

public:
    Timer() = default;
    explicit Timer(int64_t duration) : _duration(duration) {}
    ~Timer() override;

    int64_t Duration() const { return _duration; }
    /// A running timer is re-planned: it ends at once when its elapsed time reaches the new duration.
    void Duration(int64_t value);
    int64_t EndTime() const { return _startTime + _duration - _passTime; }
    int64_t PassTimeNow() const;
    bool IsWork() const { return isWork; }
    bool IsPause() const { return isPause; }
    Engine::Event<>& OnTimerEnd() { return onTimerEnd; }

    void Start();
    void Pause();
    void Stop();
    void EndTimer();

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

private:
    void Unqueue();

    int64_t _duration = 0;
    int64_t _passTime = 0;
    int64_t _startTime = 0;
    bool _inQueue = false;
    bool isWork = false;
    bool isPause = false;
    Engine::Event<> onTimerEnd;
};

}  // namespace Dravik
