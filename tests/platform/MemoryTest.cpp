// The heap reserved at the start serves large blocks itself and keeps what is freed for the next ones.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Memory.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

TEST(ReserveHeap, ServesLargeBlocksFromTheHeapAndKeepsItsFreeTop) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr size_t kReserve = size_t(64) << 20, kBlock = size_t(20) << 20;
    ReserveHeap(kReserve);
    EXPECT_GE(mallinfo2().arena, kReserve);
    const size_t mapped = mallinfo2().hblkhd;
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    // Not a mapping of its own, which would be fresh memory every time.
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
    std::free(block);
    EXPECT_GE(mallinfo2().arena, kReserve);
#else
    GTEST_SKIP() << "the heap belongs to the sanitizer's allocator";
#endif
}

}  // namespace
}  // namespace Engine
