#pragma once
// The choices of `monkey`: random taps, drags, back keys, pauses and clock jumps, aimed mostly at what can be
// tapped. It only chooses; the driver plays each move through the usual input path.
#include "app/playtest/ScreenObjects.h"
#include "base/Random.h"

namespace Dravik {

struct MonkeyMove {
    enum class Kind { Tap, Drag, Back, Wait, Pause, ClockJump };
    Kind kind = Kind::Tap;
    /// Screenshot pixels (y down) for taps and drags.
    Engine::Vec2 from{0, 0};
    Engine::Vec2 to{0, 0};
    /// How long to wait, to stay away while paused, or how far the wall clock jumps (negative: backwards).
    double seconds = 0;
};

class Monkey {
public:
    /// The next move on `screen`; the same generator state and screen give the same move.
    static MonkeyMove Next(const ScreenObjects& screen, Engine::IVec2 screenPixels, Engine::Random& random);
};

}  // namespace Dravik
