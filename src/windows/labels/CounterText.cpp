/*
 * Animates an integer label from one value to another with a routine. Both RunCounter overloads
 * stop the running routine and start Count, which writes through Set and waits between steps. The
 * animator's "play" flag is off while counting and turned on at the end; disabling the component
 * stops the routine, and enabling it turns the flag off.
 */
#include "windows/labels/CounterText.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(CounterText)

void CounterText::Describe(Engine::Type<CounterText>& type) {
    type.Field("pattern", &CounterText::pattern);
    type.Field("anim", &CounterText::anim);
    type.Field("text", &CounterText::text).Required();
    type.Field("step", &CounterText::step);
    type.Field("time", &CounterText::time);
    type.Method("Set", &CounterText::Set);
}

void CounterText::Set(int count) {
    std::string shown = pattern;
    const std::string value = std::to_string(count);
    // The search resumes behind the inserted number, so a pattern with several "{0}" has them all
    // replaced.
    for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + value.size()))
        shown.replace(at, 3, value);
    if (text) text->SetText(shown);
}

void CounterText::SetPlaying(bool playing) {
    if (Engine::Animator* animator = anim.Get()) animator->SetBool("play", playing);
}

void CounterText::RunCounter(int from, int target) {
    if (!GetNode().ActiveInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(Count(from, target));
}

void CounterText::RunCounter(int target) {
    if (!GetNode().ActiveInHierarchy()) return;
    StopAllRoutines();
    // The running count is stopped before the label is read, so the new one goes on from the
    // number last shown.
    const std::string shown = text ? text->GetText() : std::string();
    int from = 0;
    const auto [end, failure] = std::from_chars(shown.data(), shown.data() + shown.size(), from);
    // The whole label must be the number: "1,200" stops at the comma and is refused, as is a label
    // whose pattern adds other text.
    if (failure != std::errc() || end != shown.data() + shown.size()) {
        Engine::Log::Error("{}: the counter cannot count from \"{}\", which is no integer", GetNode().Path(), shown);
        return;
    }
    StartRoutine(Count(from, target));
}

Engine::Routine CounterText::Count(int from, int target) {
    SetPlaying(false);
    auto& scheduler = Engine::RoutineScheduler::Main();
    double last = scheduler.GameTime();
    // One step covers one unit: 0 to 70 in 0.7 seconds gives 0.01 seconds. The subtraction is done
    // in double because the distance between two ints can overflow an int.
    const double stepSeconds =
        from != target && time != 0 ? time / std::abs(static_cast<double>(from) - target) : static_cast<double>(step);
    int value = from;
    // A long frame is made up by a larger step, never by a quicker one.
    const auto increment = [&] {
        const double now = scheduler.GameTime();
        const double steps = Engine::RoundHalfEven((now - last) / stepSeconds);
        last = now;
        // At least 1, so the loops advance even when no time has passed; at 0.01 seconds per step,
        // a frame of 0.05 seconds moves the value by 5.
        return std::max(1, Engine::SaturatingCast<int>(steps));
    };
    while (value < target) {
        // The sum is taken in double and saturated, so a large step near the int limits cannot
        // wrap around.
        value = Engine::SaturatingCast<int>(static_cast<double>(value) + increment());
        Set(value);
        Engine::Seconds wait(stepSeconds);
        co_await wait;
    }
    while (value > target) {
        value = Engine::SaturatingCast<int>(static_cast<double>(value) - increment());
        Set(value);
        Engine::Seconds wait(stepSeconds);
        co_await wait;
    }
    // The last step down can pass below the target, and equal values skip both loops, so the
    // target is written once more here.
    Set(target);
    SetPlaying(true);
    Engine::NextFrame next;
    co_await next;
}

void CounterText::OnEnable() { SetPlaying(false); }

void CounterText::OnDisable() { StopAllRoutines(); }

}  // namespace Dravik
