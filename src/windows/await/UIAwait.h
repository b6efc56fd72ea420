#pragma once
// The window shown while the game waits for something slow.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/requests/GUIController.h"
#include "gui/windows/WindowBase.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

/// Serves the request bus's waits: shows the seconds waited, grows a cancel button in after `delayForCancel`
/// seconds, closes by itself when the task completes and then reports completion; closing it first reports a
/// cancellation, and the task's later completion is ignored. A wait asked for while another runs is dropped
/// without a callback; a failed task is logged and leaves the window to be cancelled.
class UIAwait : public WindowBase {
    DESCRIBED(UIAwait, WindowBase)

public:
    using AwaitedTask = GUIController::AwaitedTask;
    using Callback = GUIController::Callback;

    static Engine::Task<void> RunAwait(AwaitedTask activeTask, Callback callbackComplete, Callback callbackCancel);
    /// No wait is running.
    static bool isReady();
    static UIAwait* instance();
    /// Forgets the running wait's task, cancel callback and start.
    static void CleanData();

    int64_t TaskID() const { return taskID; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    static void Serve(AwaitedTask activeTask, Callback callbackComplete, Callback callbackCancel);
    Engine::Routine Count();
    void ShowSeconds(int64_t seconds);

    Engine::Ref<Engine::Text> timerText;
    /// "{0}" is the seconds waited.
    std::string localeTag = "time_s";
    int32_t delayForCancel = 5;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<TweenScaleMulti> scaleTweener;
    int64_t taskID = 0;
    /// Game-clock seconds when the window opened; 0 while no wait shows.
    int64_t timeStart = 0;
    AwaitedTask _activeTask;
    Callback _callbackCancel;

    static inline Engine::Ref<UIAwait> _instance;
};

}  // namespace Dravik
