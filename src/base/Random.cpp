/*
 * Produces repeatable random numbers from a shared generator and from named streams. Seed expands
 * 64 bits into the 128-bit state, NextU32 steps it, and the Range overloads scale its output. A
 * stream's seed depends on the game seed and its name, not on when it is first asked for, and
 * SeedAll restarts them together.
 */
#include "base/Random.h"

#include <map>
#include <string>

#include "base/Hash.h"

namespace Engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the two words differ and cannot both be zero, a
    // state NextU32 could never leave.
    const uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The high half of the product scales the draw without a division: a draw of 0x80000000 over
    // [1, 7) gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

namespace {

struct Streams {
    uint64_t gameSeed = Random::kDefaultSeed;
    // A node map: a stream handed out stays where it is as others are added.
    std::map<std::string, Random, std::less<>> byName;
};

Streams& AllStreams() {
    static Streams streams;
    return streams;
}

uint64_t StreamSeed(uint64_t gameSeed, std::string_view name) {
    return gameSeed ^ (static_cast<uint64_t>(Crc32(name)) << 32 | Crc32(name));
}

}  // namespace

Random& Random::Stream(std::string_view name) {
    Streams& streams = AllStreams();
    auto found = streams.byName.find(name);
    if (found == streams.byName.end())
        found = streams.byName.emplace(std::string(name), Random(StreamSeed(streams.gameSeed, name))).first;
    return found->second;
}

void Random::SeedAll(uint64_t seed) {
    Shared().Seed(seed);
    Streams& streams = AllStreams();
    streams.gameSeed = seed;
    // Reseeds in place, so references that Stream handed out remain valid and restart from the new
    // seed.
    for (auto& [name, stream] : streams.byName) stream.Seed(StreamSeed(seed, name));
}

}  // namespace Engine
