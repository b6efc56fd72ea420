#pragma once
// A throttle for requests to give freed memory back to the system: at most one per two seconds of game clock.
#include <cstdint>

namespace Dravik {

/// Callers ask after dropping large data (a save, a banner, a downloaded profile). A request one second after the
/// last collection is retried a second later; one in the same second is ignored.
class GCF {
public:
    static void Collect();
    /// Retries `Collect` one second later through the call queue; every caller passes 1.
    static void CollectLate(float seconds);

    /// Game-clock seconds of the last collection.
    static inline int64_t lastCleanTime = 0;
    /// How many collections ran (for diagnostics and tests).
    static inline int64_t collections = 0;
};

}  // namespace Dravik
