#pragma once
// Ranges and pairs that content sets: a count from 3 to 5, a delay from 0.5 to 2 seconds.
#include <cstdint>

#include "base/Random.h"
#include "base/Type.h"

namespace Dravik {

/// The common base of the pairs.
struct PairBase {};

template <typename T>
struct Pair : PairBase {
    Pair() = default;
    Pair(T left, T right) : Left(left), Right(right) {}
    T Left{};
    T Right{};
};

/// An integer range: a draw excludes `Right`, `InRange` includes both ends.
struct IntPair : PairBase {
    DESCRIBED_STRUCT(IntPair)

    IntPair() = default;
    IntPair(int32_t left, int32_t right) : Left(left), Right(right) {}
    /// `Left` when both are equal.
    int32_t GetRandom() const { return Engine::Random::Shared().Range(Left, Right); }
    bool InRange(int32_t value) const { return Left <= value && value <= Right; }

    int32_t Left = 0;
    int32_t Right = 0;
};

/// A float range, both ends included in draws and tests.
struct FloatPair : PairBase {
    DESCRIBED_STRUCT(FloatPair)

    FloatPair() = default;
    FloatPair(float left, float right) : Left(left), Right(right) {}
    float GetRandom() const { return Engine::Random::Shared().Range(Left, Right); }
    bool InRange(float value) const { return Left <= value && value <= Right; }

    float Left = 0;
    float Right = 0;
};

}  // namespace Dravik
