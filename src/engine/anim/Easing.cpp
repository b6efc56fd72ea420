/*
 * Builds every named easing but Linear from six ease-in functions. The Out form turns such a
 * function around, and the InOut form joins both at half size. Evaluate clamps the progress and
 * picks family and form from the enum's number.
 */
#include "engine/anim/Easing.h"

#include <cmath>
#include <numbers>

#include "base/Describe.h"

namespace Engine {

DESCRIBE_ENUM(Ease, {"Linear", 0}, {"QuadIn", 1}, {"QuadOut", 2}, {"QuadInOut", 3}, {"CubicIn", 4}, {"CubicOut", 5},
              {"CubicInOut", 6}, {"SineIn", 7}, {"SineOut", 8}, {"SineInOut", 9}, {"BackIn", 10}, {"BackOut", 11},
              {"BackInOut", 12}, {"ElasticIn", 13}, {"ElasticOut", 14}, {"ElasticInOut", 15}, {"BounceIn", 16},
              {"BounceOut", 17}, {"BounceInOut", 18})

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The overshoot of the back easings: about ten per cent past the end.
constexpr float kBack = 1.70158f;

using EaseIn = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float Elastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
}
// Four parabolas that meet at height 1, where the bounces touch the end value.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float Bounce(float t) { return 1 - BounceOut(1 - t); }

float Out(EaseIn in, float t) { return 1 - in(1 - t); }
// Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(EaseIn in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const int kind = static_cast<int>(ease);
    // Unknown numbers fall back to linear, which keeps the table index in range.
    if (kind == 0 || kind > static_cast<int>(Ease::BounceInOut)) return t;
    static constexpr EaseIn families[] = {Quad, Cubic, Sine, Back, Elastic, Bounce};
    // BackOut is 11: 10 / 3 picks entry 3, Back, and 10 % 3 = 1 picks Out. The table and the enum
    // must keep the same order, with three forms to a family.
    const EaseIn in = families[(kind - 1) / 3];
    switch ((kind - 1) % 3) {
        case 0: return in(t);
        case 1: return Out(in, t);
        default: return InOut(in, t);
    }
}

}  // namespace Engine
