#include "platform/Memory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MENDWICK_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MENDWICK_OWN_ALLOCATOR 1
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__) && !defined(MENDWICK_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace Engine {

void ReserveHeap(size_t bytes) {
#if defined(__GLIBC__) && !defined(MENDWICK_OWN_ALLOCATOR)
    // The largest block the library lets the heap serve on a 64-bit system.
    constexpr size_t kLargestHeapBlock = size_t(32) << 20;
    constexpr size_t kPiece = size_t(16) << 20;
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(bytes + kLargestHeapBlock, INT32_MAX)));
    // The heap grows by the pieces, end to end, and takes them back as its free top once they are freed.
    std::vector<char*> pieces;
    for (size_t reserved = 0; reserved < bytes; reserved += kPiece) {
        auto* piece = static_cast<char*>(std::malloc(kPiece));
        if (!piece) break;
        pieces.push_back(piece);
    }
    if (pieces.empty()) return;
    const uintptr_t low = reinterpret_cast<uintptr_t>(*std::min_element(pieces.begin(), pieces.end()));
    const uintptr_t high = reinterpret_cast<uintptr_t>(*std::max_element(pieces.begin(), pieces.end())) + kPiece;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) std::free(*piece);
    // Pieces that did not come from one stretch of the heap leave no one range to advise.
    if (high - low > pieces.size() * (kPiece + 4096)) return;
    const uintptr_t start = (low + kLargePage - 1) & ~(kLargePage - 1), end = high & ~(kLargePage - 1);
    // Without large pages in the kernel this fails, and the heap stays in small pages.
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}

}  // namespace Engine
