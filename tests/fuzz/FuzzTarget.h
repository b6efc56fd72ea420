#pragma once
// One fuzz target: MENDWICK_FUZZ_TARGET(name) { ... } takes the input as `input` (a span of bytes). Built with
// libFuzzer it is the program's entry; otherwise it joins the replay program, which runs every target on its
// committed corpus. A fault is a crash, a sanitizer report or a failed Require.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace FuzzTesting {

using Input = std::span<const uint8_t>;
using Target = void (*)(Input);

/// Adds a target to the replay program; answers true so that it can initialise a static.
bool Register(const char* name, Target target);

inline std::string_view Text(Input input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

/// Ends the run with the message when a property of the code under test does not hold.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

}  // namespace FuzzTesting

#ifdef MENDWICK_LIBFUZZER
#define MENDWICK_FUZZ_ENTRY(name)                                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        FuzzOne_##name(FuzzTesting::Input(data, size));                       \
        return 0;                                                             \
    }
#else
#define MENDWICK_FUZZ_ENTRY(name) \
    [[maybe_unused]] static const bool fuzzRegistered_##name = FuzzTesting::Register(#name, &FuzzOne_##name);
#endif

#define MENDWICK_FUZZ_TARGET(name)                        \
    static void FuzzOne_##name(FuzzTesting::Input input); \
    MENDWICK_FUZZ_ENTRY(name)                             \
    static void FuzzOne_##name(FuzzTesting::Input input)
