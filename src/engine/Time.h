#pragma once
// Frame time as the game reads it: scaled game time and unscaled real time. A frame's time is never 0.
#include <cstdint>

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    static double Delta() { return delta; }
    static double UnscaledDelta() { return unscaledDelta; }
    /// Scaled seconds since the start.
    static double Now() { return now; }
    static double UnscaledNow() { return unscaledNow; }
    static double FixedStep() { return fixedStep; }
    static uint64_t Frame() { return frame; }
    static double Scale() { return scale; }
    static void SetScale(double value) { scale = value < 0 ? 0 : value; }

private:
    friend class Application;
    static inline double delta = 1.0 / 60;
    static inline double unscaledDelta = 1.0 / 60;
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline double fixedStep = 0.02;
    static inline double scale = 1;
    static inline uint64_t frame = 0;
};

}  // namespace Engine
