#include "app/playtest/Monkey.h"

#include <vector>

namespace Dravik {
namespace {

Engine::Vec2 AnyPixel(Engine::IVec2 screen, Engine::Random& random) {
    return {random.Range(0.0f, float(screen.x - 1)), random.Range(0.0f, float(screen.y - 1))};
}

/// Mostly the centre of something that can be tapped, sometimes anywhere.
Engine::Vec2 Aim(const ScreenObjects& screen, Engine::IVec2 pixels, Engine::Random& random) {
    std::vector<Engine::Vec2> tappable;
    for (const auto& object : screen.All())
        if (object.tappable && object.Centre()) tappable.push_back(*object.Centre());
    if (tappable.empty() || random.Value() < 0.2f) return AnyPixel(pixels, random);
    return tappable[static_cast<size_t>(random.Range(0, static_cast<int>(tappable.size())))];
}

}  // namespace

MonkeyMove Monkey::Next(const ScreenObjects& screen, Engine::IVec2 pixels, Engine::Random& random) {
    // Percentages of each move; taps dominate so that the monkey gets somewhere.
    const int roll = random.Range(0, 100);
    MonkeyMove move;
    if (roll < 60) {
        move.kind = MonkeyMove::Kind::Tap;
        move.from = Aim(screen, pixels, random);
    } else if (roll < 75) {
        move.kind = MonkeyMove::Kind::Drag;
        move.from = Aim(screen, pixels, random);
        move.to = AnyPixel(pixels, random);
    } else if (roll < 85) {
        move.kind = MonkeyMove::Kind::Wait;
        move.seconds = random.Range(0.1f, 1.5f);
    } else if (roll < 92) {
        move.kind = MonkeyMove::Kind::Back;
    } else if (roll < 96) {
        move.kind = MonkeyMove::Kind::Pause;
        move.seconds = random.Range(1.0f, 4 * 3600.0f);
    } else {
        move.kind = MonkeyMove::Kind::ClockJump;
        move.seconds = random.Range(-3600.0f, 6 * 3600.0f);
    }
    return move;
}

}  // namespace Dravik
