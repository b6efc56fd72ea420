/*
 * Carries one wait at a time from request to close: Serve starts RunAwait, which stores the task,
 * opens the window and awaits the task, while Count refreshes the seconds. A set _activeTask means
 * a wait is running, and both ways out go through OnClose. Completion clears that state before
 * closing, whereas a cancel closes with it still set, and OnClose tells the two apart by it.
 */
#include "windows/await/UIAwait.h"

#include <exception>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

DESCRIBE(UIAwait)

void UIAwait::Describe(Engine::Type<UIAwait>& type) {
    type.Field("timerText", &UIAwait::timerText).Required();
    type.Field("localeTag", &UIAwait::localeTag);
    type.Field("delayForCancel", &UIAwait::delayForCancel);
    type.Field("cancelButton", &UIAwait::cancelButton).Required();
    type.Field("scaleTweener", &UIAwait::scaleTweener);
}

UIAwait* UIAwait::instance() {
    // Looked up again whenever the kept reference is empty.
    if (!_instance) _instance = Engine::Ref<UIAwait>(WindowBase::GetElement<UIAwait>());
    return _instance.Get();
}

bool UIAwait::isReady() {
    UIAwait* window = instance();
    // A missing window counts as ready, so RunAwait tests for the window separately.
    return !window || !window->_activeTask;
}

void UIAwait::CleanData() {
    UIAwait* window = instance();
    if (!window) return;
    window->_activeTask = {};
    window->_callbackCancel = {};
    window->timeStart = 0;
}

void UIAwait::OnCreate() {
    WindowBase::OnCreate();
    // Removing the key first keeps a single handler when the window is created again; two would
    // serve each request twice.
    GUIController::CallAwait.RemoveAll(Engine::Key("UIAwait"));
    GUIController::CallAwait.Add(Engine::Key("UIAwait"), &UIAwait::Serve);
}

void UIAwait::Serve(AwaitedTask activeTask, Callback callbackComplete, Callback callbackCancel) {
    // The wait carries on by itself; the window keeps what it needs to close it.
    [[maybe_unused]] Engine::Task<void> wait = RunAwait(activeTask, callbackComplete, callbackCancel);
}

Engine::Task<void> UIAwait::RunAwait(AwaitedTask activeTask, Callback callbackComplete, Callback callbackCancel) {
    UIAwait* window = instance();
    if (!activeTask || !window || !isReady()) co_return;
    Engine::Ref<UIAwait> self(window);
    window->_activeTask = activeTask;
    window->_callbackCancel = callbackCancel;
    window->Open();
    // Marks this wait. If wait 1 is cancelled and wait 2 starts, the end of task 1 finds taskID 2
    // instead of 1 and leaves wait 2 alone.
    const int64_t number = ++window->taskID;
    try {
        Engine::Task<void> task = activeTask();
        // A failure leaves _activeTask set, so isReady stays false until the window is closed.
        co_await task;
    } catch (const std::exception&) {
        // The failed task has logged itself; the window stays for the player to cancel.
        co_return;
    }
    // Also when the window could not open: a wait that is never closed would block every later one.
    if (!self || !self->_activeTask || self->taskID != number) co_return;
    // Must come before Close: OnClose would otherwise find the task still set and report a
    // cancellation as well.
    CleanData();
    self->Close();
    if (callbackComplete) callbackComplete();
}

void UIAwait::OnOpen() {
    WindowBase::OnOpen();
    if (TweenScaleMulti* tween = scaleTweener.Get()) {
        tween->PlayReverse();
        tween->Finish();
    }
    cancelButton->onClick.RemoveAllListeners();
    Engine::Ref<UIAwait> self(this);
    cancelButton->onClick.Listeners().Add(this, [self] {
        if (self) self->Close();
    });
    // Set before Count starts, because its loop ends at a timeStart of 0.
    timeStart = Clocks::time();
    ShowSeconds(0);
    StopAllRoutines();
    StartRoutine(Count());
}

void UIAwait::ShowSeconds(int64_t seconds) { timerText->SetText(Language::Get(localeTag, {std::to_string(seconds)})); }

Engine::Routine UIAwait::Count() {
    while (GetNode().ActiveInHierarchy() && timeStart > 0) {
        const int64_t waited = Clocks::time() - timeStart;
        // Strictly greater: with a delay of 5 the button starts to grow when 6 whole seconds are
        // counted. The inner test avoids restarting a forward tween that has already reached its
        // end.
        if (waited > delayForCancel)
            if (TweenScaleMulti* tween = scaleTweener.Get())
                if (!tween->IsForward() || tween->Factor() < 1) tween->PlayForward();
        ShowSeconds(waited);
        Engine::RealSeconds wait(0.1);
        co_await wait;
    }
}

void UIAwait::OnClose() {
    WindowBase::OnClose();
    cancelButton->onClick.RemoveAllListeners();
    const bool waiting = static_cast<bool>(_activeTask);
    // Copied because CleanData empties the field. The callback runs last, when isReady is true
    // again, so it may ask for a new wait.
    Callback cancel = _callbackCancel;
    CleanData();
    if (waiting && cancel) cancel();
}

}  // namespace Dravik
