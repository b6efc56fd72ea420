#pragma once
// `monkey`: random taps, drags, long presses, back keys, pauses and clock jumps, aimed mostly at what can be
// tapped, played through the usual input path, with checks after every move.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/playtest/ScreenObjects.h"
#include "base/Random.h"

namespace Dravik {

class Playtest;

struct MonkeyMove {
    enum class Kind { Tap, Hold, Drag, Back, Wait, Pause, ClockJump, Restart };
    Kind kind = Kind::Tap;
    /// Screenshot pixels (y down) for taps and drags.
    Engine::Vec2 from{0, 0};
    Engine::Vec2 to{0, 0};
    /// How long to hold or wait, to stay away while paused, or how far the wall clock jumps (negative: backwards).
    double seconds = 0;
    /// A restart in a new window rather than the same one.
    bool newWindow = false;
};

/// Plays random moves and checks after each that nothing was logged as an error and that no item count went
/// below zero. A monkey with a seed of its own also restarts the game now and then, makes sure every so often that
/// once the windows are closed a tap on a free spot of the town or the board still reaches it, and reports the
/// resident memory over the run, failing when it kept growing; after each restart the level, the experience and the
/// finished quests must be at least what they were before it. Given the server faults it also kills the game's
/// server now and then and starts it again, and lets it answer garbage for a while. A failure names the seed and
/// the step to replay.
class Monkey {
public:
    /// `thorough`: with restarts, input probes and the memory report. `serverFaults`: with the server's kills and
    /// garbage, drawn from a generator of their own so that the moves are those of the same seed without them.
    Monkey(Playtest& driver, Engine::Random generator, bool thorough, uint64_t seed = 0, bool serverFaults = false);

    void Run(int steps);
    const Engine::Random& Generator() const { return random; }

    /// The next move on the screen `look` gives; the same generator state and screen give the same move.
    static MonkeyMove Next(const std::function<const ScreenObjects&()>& look, Engine::IVec2 screenPixels,
                           Engine::Random& random, bool restarts);

private:
    void Play(const MonkeyMove& move);
    void CheckCounts() const;
    /// Now and then kills the server, brings it back, or switches its garbage on or off.
    void ServerFault();
    /// Closes the windows as a player would, then taps a free spot and fails when the tap reaches nothing.
    void ProbeInput();
    void CloseWindows();
    void ProbeBoard();
    void ProbeTown();
    /// The memory report; fails when the resident size grew through the second half of the run.
    void CheckMemory() const;

    Playtest& driver;
    Engine::Random random;
    bool thorough = false;
    uint64_t seed = 0;
    int step = 0;
    /// Resident megabytes, sampled along the run.
    std::vector<double> resident;
    bool serverFaults = false;
    Engine::Random faults;
    enum class ServerState { Answering, Killed, Garbage } serverState = ServerState::Answering;
};

}  // namespace Dravik
