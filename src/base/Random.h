#pragma once
// The injectable random generator. Every random choice of the game draws from one of these, so that a seed
// reproduces a run.
#include <cstdint>
#include <string_view>

namespace Engine {

/// A small fast generator (xoshiro128**). A float range includes both ends; an integer range excludes the top.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x6d656e64u;

    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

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
    /// A generator of its own for draws that only change what is seen and heard (a sound's pitch, a walker's
    /// stroll, a particle's spread, a flying item's arc, a camera shake, which of our other games a banner shows,
    /// made whenever the server's answer happens to arrive), so that they leave the shared draws, the board's and
    /// the shops', as the seed gives them. It is seeded from the game's seed and its name.
    static Random& Stream(std::string_view name);
    /// Seeds the shared generator and every stream, those asked for later too, from the game's seed.
    static void SeedAll(uint64_t seed);

private:
    uint32_t s[4] = {};
};

}  // namespace Engine
