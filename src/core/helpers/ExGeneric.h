#pragma once
// Tolerant comparison of floating-point numbers.
#include <cmath>

namespace Dravik {

/// Compares numbers within a tolerance.
class ExGeneric {
public:
    static bool IsEqual(float a, float b, float delta) { return std::fabs(b - a) <= delta; }
    /// The difference is taken in single precision, as the callers' tolerances are meant for floats.
    static bool IsEqual(double a, double b, double delta) { return std::fabs(static_cast<float>(b - a)) <= delta; }
};

}  // namespace Dravik
