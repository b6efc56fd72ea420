/*
 * Runs the comics window: picks an issue by title, loads it, steps through it and closes. TryShow
 * sets currentIssue before opening, OnOpen loads and shows it, and OnClose releases and clears it.
 * Clicks and autoplay both go through TryNext, which restarts the two timers after a successful
 * step. currentIssue also tells a load that finishes late whether its issue is still wanted, and
 * minCloseTime holds the window open until a given clock time.
 */
#include "dialogue/comics/UIComics.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "dialogue/comics/UIComicsIssue.h"
#include "engine/anim/Easing.h"
#include "gui/pointers/FloatingGUI.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIComics)

namespace {
// The back easing overshoots, so the result briefly leaves the range between start and end.
float EaseInOutBack(float start, float end, float t) {
    return start + (end - start) * Engine::Evaluate(Engine::Ease::BackInOut, t);
}
}  // namespace

void UIComics::Describe(Engine::Type<UIComics>& type) {
    type.Field("issues", &UIComics::issues);
    type.Field("enableReminder", &UIComics::enableReminder);
    type.Field("reminderTimeout", &UIComics::reminderTimeout);
    type.Field("reminderTransform", &UIComics::reminderTransform);
    type.Field("enableAutoplay", &UIComics::enableAutoplay);
    type.Field("autoplayTimeout", &UIComics::autoplayTimeout);
    type.Field("loadingSwitcher", &UIComics::loadingSwitcher);
    type.Method("TryNext", &UIComics::TryNext);
}

const std::map<std::string, Engine::Ref<UIComicsIssue>>& UIComics::Issues() {
    // Built on first use and then kept, so later changes to `issues` are not seen. The map is
    // filled locally first: if a duplicate title throws, `titles` stays unset.
    if (!titles) {
        std::map<std::string, Engine::Ref<UIComicsIssue>> map;
        for (const auto& issue : issues) {
            if (!issue) continue;
            if (!map.emplace(issue->Title(), issue).second)
                throw std::runtime_error(GetNode().Name() + ": two comic issues are titled \"" + issue->Title() + "\"");
        }
        titles = std::move(map);
    }
    return *titles;
}

bool UIComics::TryShow(const std::string& title, int32_t minShowTime, const std::string& alertTag) {
    const auto& known = Issues();
    auto found = known.find(title);
    if (found == known.end() || !found->second) return false;
    // An open window keeps the issue it shows, and its hold.
    if (IsOpened()) return false;
    // Opening can still be refused, so the old issue, hold and alert are kept and put back if it
    // is.
    Engine::Ref<UIComicsIssue> previous = currentIssue;
    const int64_t previousClose = minCloseTime;
    const std::string previousAlert = waitAlert;
    currentIssue = found->second;
    if (minShowTime <= 0) {
        // Zero means no hold. The alert text is left as it was, because TryNext reads it only
        // while a hold is running.
        minCloseTime = 0;
    } else {
        waitAlert = alertTag;
        // The hold is an absolute clock time: 30 seconds asked for at 1000 keep the window from
        // closing through TryNext until 1030.
        minCloseTime = Clocks::time() + minShowTime;
    }
    if (Open(false)) return true;
    currentIssue = previous;
    minCloseTime = previousClose;
    waitAlert = previousAlert;
    return false;
}

void UIComics::OnCreate() {
    WindowBase::OnCreate();
    if (enableReminder && !reminderTransform) reminderTransform = Engine::Ref<Engine::Node>(&GetNode());
    // Starts with the issues hidden and their pictures released, so that only the one being shown
    // takes up memory.
    for (const auto& [title, issue] : Issues()) {
        if (!issue) continue;
        issue->Hide();
        issue->Release();
    }
}

bool UIComics::TryOpen() { return static_cast<bool>(currentIssue); }

void UIComics::SetLoading(LoadingState state) {
    if (!loadingSwitcher) return;
    loadingSwitcher->ResetMode();
    loadingSwitcher->Mode(static_cast<int>(state));
}

void UIComics::OnOpen() {
    UIComicsIssue* issue = currentIssue.Get();
    if (!issue) return;
    SetLoading(LoadingState::Loading);
    if (!issue->Loader()) {
        ShowLoaded();
        return;
    }
    StartRoutine(LoadAndShow(Engine::Ref<UIComics>(this), currentIssue));
}

Engine::Routine UIComics::LoadAndShow(Engine::Ref<UIComics> window, Engine::Ref<UIComicsIssue> issue) {
    if (!window || !issue) co_return;
    Engine::Routine load = issue->Loader()->LoadAsync();
    co_await load;
    // Both the window and the issue may have been destroyed during the load.
    if (!window || !issue) co_return;
    // OnClose released the issue while the load was still running, so whatever arrived after that
    // needs a second Release.
    if (!window->IsOpened() || window->currentIssue.Get() != issue.Get()) {
        // Closed while loading: what this load brought in goes again, unless the issue is back on screen.
        if (window->currentIssue.Get() != issue.Get()) issue->Release();
        co_return;
    }
    window->ShowLoaded();
}

void UIComics::ShowLoaded() {
    SetLoading(LoadingState::Loaded);
    // Both callers have made sure that currentIssue is present.
    currentIssue->Show();
    RestartReminder();
    RestartAutoplay();
}

void UIComics::OnPointerClick(Engine::PointerEventData&) { TryNext(); }

void UIComics::TryNext() {
    if (currentIssue && currentIssue->TryNext()) {
        RestartReminder();
        RestartAutoplay();
        return;
    }
    // Reached only when the issue has no further step, so the hold delays closing but not paging.
    if (Clocks::time() < minCloseTime) {
        Messages::Show(ExLocalization::Localize(waitAlert));
        return;
    }
    Close(false);
}

void UIComics::StopReminder() {
    // The flag stays set after the routine has ended, because the hand it brought up still has to
    // be hidden.
    if (!reminderStarted) return;
    reminderStarted = false;
    StopRoutine(reminderRoutine);
    FloatingGUI::Hide(Engine::Key(this));
}

void UIComics::RestartReminder() {
    StopReminder();
    if (!enableReminder) return;
    double seconds = reminderTimeout;
    // The hand should not invite a click that the hold would refuse. With a timeout of 5 and a
    // hold until 1030, the wait is 30 seconds at 1000 but 5 at 1028.
    if (minCloseTime > 0) seconds = std::max<double>(seconds, static_cast<double>(minCloseTime - Clocks::time()));
    reminderStarted = true;
    reminderRoutine = StartRoutine(Reminder(Engine::Ref<UIComics>(this), seconds));
}

Engine::Routine UIComics::Reminder(Engine::Ref<UIComics> window, double seconds) {
    Engine::Seconds wait(seconds);
    co_await wait;
    if (!window) co_return;
    // The hand is keyed by the window, the same key StopReminder uses to hide it.
    FloatingGUI::HandBegin(Engine::Key(window.Get()), window->reminderTransform.Get(), &EaseInOutBack, {0, 0, 0});
}

void UIComics::StopAutoplay() { StopRoutine(autoplayRoutine); }

void UIComics::RestartAutoplay() {
    StopAutoplay();
    if (!enableAutoplay) return;
    autoplayRoutine = StartRoutine(Autoplay(Engine::Ref<UIComics>(this), autoplayTimeout));
}

Engine::Routine UIComics::Autoplay(Engine::Ref<UIComics> window, double seconds) {
    Engine::Seconds wait(seconds);
    co_await wait;
    // Nothing may follow this call: a successful step restarts autoplay, which stops this very
    // routine.
    if (window) window->TryNext();
}

void UIComics::OnClose() {
    // The timers go first, so that neither can act on an issue that is being released.
    StopReminder();
    StopAutoplay();
    if (UIComicsIssue* issue = currentIssue.Get()) {
        issue->Hide();
        issue->Release();
    }
    // With this cleared TryOpen refuses until TryShow picks an issue again, and a load still
    // running finds its issue gone.
    currentIssue = Engine::Ref<UIComicsIssue>();
}

}  // namespace Dravik
