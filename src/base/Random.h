#pragma once
// The injectable random generator. Every random choice of the game draws from one of these, so that a seed
// reproduces a run.
#include <cstdint>

namespace Engine {

/// A small fast generator (xoshiro128**). A float range includes both ends; an integer range excludes the top.
class Random {
public:
    explicit Random(uint64_t seed = 0x6d656e64u) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    /// The game's shared generator; the playtest driver seeds it.
    static Random& Shared();

private:
    uint32_t s[4] = {};
};

}  // namespace Engine
