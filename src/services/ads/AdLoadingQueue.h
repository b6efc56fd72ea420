#pragma once
// The one queue through which every ad load of every kind passes.
#include <deque>

#include "base/Ref.h"
#include "base/Routine.h"

namespace Dravik {

class AdBase;

/// Spaces ad loads 1.5 seconds apart across all sources: a source queued twice before its turn loads once, one
/// destroyed meanwhile is skipped. Without a live call queue nothing runs.
class AdLoadingQueue {
public:
    static constexpr double delay = 1.5;

    static void Enqueue(AdBase* source);
    static bool IsQueued(const AdBase* source);
    /// Forgets the queue (tests, restarts).
    static void ResetStatics();

private:
    static Engine::Routine Run();

    static inline std::deque<Engine::Ref<AdBase>> LoadingQueue;
    static inline Engine::RoutineHandle ActiveRoutine;
};

}  // namespace Dravik
