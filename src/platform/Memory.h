#pragma once
// How the process keeps its memory, set up before anything else runs.
#include <cstddef>

namespace Engine {

/// Keeps the heap in one reserved range of `bytes`, backed by large pages where the system offers them. Opening the
/// window and the town touches some hundred megabytes of fresh memory, mostly the driver's textures: in small pages
/// that is tens of thousands of page faults on the main thread, in large pages a few hundred. Blocks of up to 32 MB
/// then come from the heap rather than from mappings of their own, and the heap keeps its free top for reuse instead
/// of handing it back. Called first in main, before the graphics driver loads. Does nothing under the address
/// sanitizer, whose allocator keeps memory its own way, nor without the GNU C library.
void ReserveHeap(size_t bytes);

}  // namespace Engine
