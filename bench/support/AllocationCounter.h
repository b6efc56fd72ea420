#pragma once
// Counts the calls of the global operator new, for the budgets that allow none in a quiet frame.
#include <cstdint>

namespace Engine::Bench {

/// Calls of operator new in this program so far, from any thread.
uint64_t Allocations();

}  // namespace Engine::Bench
