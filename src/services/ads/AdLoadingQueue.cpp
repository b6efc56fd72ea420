/*
 * Hands queued ad sources their turn to load, one at a time. Enqueue starts the routine when none
 * is running, and the routine ends itself once the queue is empty.
 */
#include "services/ads/AdLoadingQueue.h"

#include <algorithm>

#include "core/queue/Delay.h"
#include "services/ads/AdBase.h"

namespace Dravik {

bool AdLoadingQueue::IsQueued(const AdBase* source) {
    return std::any_of(LoadingQueue.begin(), LoadingQueue.end(),
                       [source](const Engine::Ref<AdBase>& queued) { return queued.Get() == source; });
}

void AdLoadingQueue::Enqueue(AdBase* source) {
    if (!source || IsQueued(source)) return;
    LoadingQueue.emplace_back(source);
    if (!ActiveRoutine.IsRunning()) ActiveRoutine = Delay::Routine(Run());
}

Engine::Routine AdLoadingQueue::Run() {
    co_await Engine::NextFrame();
    while (true) {
        // Sources destroyed while they waited give up their turn.
        while (!LoadingQueue.empty() && !LoadingQueue.front()) LoadingQueue.pop_front();
        if (LoadingQueue.empty()) break;
        Engine::Ref<AdBase> source = LoadingQueue.front();
        // Removed before its load begins, so the source can queue itself again from within Load.
        LoadingQueue.pop_front();
        Delay::Call([source] {
            if (source) source->Load(0);
        });
        // The wait follows the last load too: a source queued 0.5 seconds after it still waits
        // about one more second.
        co_await Engine::Seconds(delay);
    }
    ActiveRoutine = {};
}

void AdLoadingQueue::ResetStatics() {
    LoadingQueue.clear();
    Delay::StopRoutineNow(ActiveRoutine);
    ActiveRoutine = {};
}

}  // namespace Dravik
