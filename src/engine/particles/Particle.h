#pragma once
#include <cstdint>

#include "base/Math.h"

namespace Engine {

/// One live particle, in its system's simulation space (the emitter's node, or the world). It dies when its
/// remaining lifetime reaches 0.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float remainingLifetime = 1;
    float startLifetime = 1;
    /// Width in units of the simulation space; the height follows the sprite's shape.
    float size = 1;
    /// Degrees about the view axis, and degrees per second.
    float rotation = 0;
    float spin = 0;
    Color color;
    /// Which of the system's sprites it shows.
    uint32_t sprite = 0;

    /// 0 at birth, 1 at death.
    float Age() const { return startLifetime > 0 ? Clamp01(1 - remainingLifetime / startLifetime) : 1; }
};

/// A value picked at random between two ends, both included; content writes a number or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;
};

/// A colour picked at random between two colours, channel by channel with one factor; content writes a colour
/// or [colour, colour].
struct ColorRange {
    Color min;
    Color max;
};

}  // namespace Engine
