/*
 * Measures elapsed game-clock seconds as a stored part, `_passTime`, plus the stretch since
 * `_startTime` while running. Start places one queue entry for the end second; Pause and a change
 * of duration fold the running stretch into the stored part and remove that entry. After loading a
 * running timer, Start must be called to set the start second and queue the end again.
 */
#include "board/model/states/Timer.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"

namespace Dravik {

DESCRIBE(Timer)
void Timer::Describe(Engine::Type<Timer>& type) { type.Field("duration", &Timer::_duration); }

// The queued callback holds a bare pointer to this timer, so the entry must go before the object
// does.
Timer::~Timer() { Unqueue(); }

int64_t Timer::PassTimeNow() const {
    // With 20 seconds stored, a start at 100 and a clock at 130, this gives 50.
    return isWork && !isPause ? _passTime + (Clocks::time() - _startTime) : _passTime;
}

void Timer::Unqueue() {
    if (_inQueue) Delay::RemoveQueue(Engine::Key(static_cast<const Engine::Object*>(this)));
    _inQueue = false;
}

void Timer::Start() {
    isWork = true;
    isPause = false;
    // An entry already waiting means the timer is running; going on would move the start second
    // and lose the elapsed stretch.
    if (_inQueue) return;
    _startTime = Clocks::time();
    if (_passTime >= _duration) {
        onTimerEnd.Raise();
        Stop();
        return;
    }
    // With a start at 100, a duration of 60 and 20 seconds stored, the end second is 140.
    Delay::CallInQueueLate([this] { EndTimer(); }, Delay::EntryOwner(this), EndTime());
    _inQueue = true;
}

void Timer::EndTimer() {
    // The queue has let go of the entry that called this.
    _inQueue = false;
    // Listeners run before Stop, so they still see the timer working and its stored time.
    onTimerEnd.Raise();
    Stop();
}

void Timer::Stop() {
    if (!isWork) return;
    Unqueue();
    isWork = false;
    isPause = false;
    // Unlike a pause, a stop forgets the elapsed time, so the next Start counts the full duration.
    _passTime = 0;
    _startTime = 0;
}

void Timer::Pause() {
    // A second pause would count from a start of 0: the whole duration.
    if (!isWork || isPause) return;
    isPause = true;
    Unqueue();
    // The cap keeps a pause that comes after the end second from storing more than the duration.
    _passTime = std::min(_passTime + Clocks::time() - _startTime, _duration);
    _startTime = 0;
}

void Timer::Duration(int64_t value) {
    if (value == _duration) return;
    _duration = value;
    if (!isWork || isPause) return;
    // The entry has to go first, because Start returns early while one is queued.
    Unqueue();
    _passTime += Clocks::time() - _startTime;
    Start();
}

std::optional<JsonObject> Timer::Serialize() {
    if (_startTime < 0) return JsonObject();
    JsonObject out{{"duration", _duration}, {"passTime", PassTimeNow()}, {"work", isWork}, {"pause", isPause}};
    if (isWork && !isPause) out.Set("saveTime", Clocks::time());
    return out;
}

void Timer::Deserialize(const JsonObject* data) {
    if (!data) return;
    Unqueue();
    _duration = JSONHelper::GetSeconds(data, "duration", _duration);
    _passTime = JSONHelper::GetSeconds(data, "passTime", 0);
    isWork = JSONHelper::Get(data, "work", false);
    isPause = JSONHelper::Get(data, "pause", false);
    _startTime = 0;
    // Time away counts too: 10 seconds saved at 1000 and loaded at 1050 become 60.
    if (isWork && !isPause) _passTime += Clocks::time() - JSONHelper::GetSeconds(data, "saveTime", 0);
}

}  // namespace Dravik
