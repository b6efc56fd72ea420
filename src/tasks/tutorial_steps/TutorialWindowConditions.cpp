/*
 * Makes a sequence wait on windows, either through the window manager's open and close events or
 * through the shared call queue. Conditions tied to a window class look at the present state first
 * and subscribe only if they must wait; those without a class wait for the next opening or for a
 * queue entry. Callbacks test `IsPlaying` before completing, since they may arrive after the step
 * has stopped. `End` takes back what `Begin` set up: listeners, routines, queue entries or the
 * hold on a window.
 */
#include "tasks/tutorial_steps/TutorialWindowConditions.h"

#include <algorithm>

#include "base/Describe.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(TutorialWindowOpenCondition)
void TutorialWindowOpenCondition::Describe(Engine::Type<TutorialWindowOpenCondition>&) {}

void TutorialWindowOpenCondition::Begin() {
    if (const Engine::TypeInfo* type = WindowClass()) {
        WindowBase* open = GUIManager::GetOpened({type});
        // A window that is already closing does not count, so the step goes on to wait for the
        // next opening.
        if (open && open->IsOpened() && !open->IsClosing()) {
            Complete();
            return;
        }
    }
    // Without a class this is reached directly, so windows that are already open are not
    // considered.
    GUIManager::OnWindowOpened().Add(this, &TutorialWindowOpenCondition::Opened);
}

void TutorialWindowOpenCondition::End() {
    GUIManager::OnWindowOpened().Remove(this, &TutorialWindowOpenCondition::Opened);
}

void TutorialWindowOpenCondition::Opened(WindowBase* window) {
    if (!window || !IsPlaying()) return;
    const Engine::TypeInfo* type = WindowClass();
    // `Accepts` is consulted only when no class is set; with a class, the window's type must be
    // that very one, and a derived window opening now does not match.
    if (type ? &window->GetType() == type : Accepts(*window)) Complete();
}

DESCRIBE(TutorialConditionWindowOpened)
void TutorialConditionWindowOpened::Describe(Engine::Type<TutorialConditionWindowOpened>& type) {
    type.Field("WindowType", &TutorialConditionWindowOpened::WindowType);
    type.Field("Target", &TutorialConditionWindowOpened::Target);
}

std::string TutorialConditionWindowOpened::Autoname() const {
    return TutorialCondition::Autoname() + ": " + (WindowType.Type() ? WindowType.ToString() : std::string("Any"));
}

// Converts `Target` into a class when the step is created, before `Begin` reads `WindowType`. If
// both are set, the class of `Target` wins; clearing it afterwards leaves `WindowType` as the
// single source.
void TutorialConditionWindowOpened::OnCreate() {
    if (!Target) return;
    WindowType.Type(&Target->GetType());
    Target = {};
}

DESCRIBE(TutorialConditionWindowOpenedExclude)
void TutorialConditionWindowOpenedExclude::Describe(Engine::Type<TutorialConditionWindowOpenedExclude>& type) {
    type.Field("windowType", &TutorialConditionWindowOpenedExclude::windowType);
    type.Field("blackList", &TutorialConditionWindowOpenedExclude::blackList);
}

std::string TutorialConditionWindowOpenedExclude::Autoname() const {
    if (windowType.Type()) return TutorialCondition::Autoname() + ": " + windowType.ToString();
    return TutorialCondition::Autoname() + (blackList.empty() ? ": Any" : ": Exclude list");
}

// Compares exact classes, so a window derived from a listed class is still accepted. An entry
// without a class excludes nothing, and an empty list accepts every window.
bool TutorialConditionWindowOpenedExclude::Accepts(const WindowBase& window) const {
    return std::none_of(blackList.begin(), blackList.end(),
                        [&window](const TypeSerialized& excluded) { return excluded.Type() == &window.GetType(); });
}

DESCRIBE(TutorialConditionWindowClosed)
void TutorialConditionWindowClosed::Describe(Engine::Type<TutorialConditionWindowClosed>& type) {
    type.Field("WindowType", &TutorialConditionWindowClosed::WindowType);
}

std::string TutorialConditionWindowClosed::Autoname() const {
    return TutorialCondition::Autoname() + ": " + (WindowType.Type() ? WindowType.ToString() : std::string("None"));
}

void TutorialConditionWindowClosed::Begin() {
    const Engine::TypeInfo* type = WindowType.Type();
    if (!type) {
        // With no class there is no single window to watch, so the wait is left to the queue. If
        // there is no queue, the step completes so that the sequence does not hang.
        Delay* queue = Delay::Queue();
        if (!queue) {
            Complete();
            return;
        }
        Engine::Ref<TutorialConditionWindowClosed> step(this);
        // The entry is owned by this step, which lets `End` remove it by the same key. The
        // callback still checks the reference and `IsPlaying` before it completes the step.
        ExQueueConditions::CallInQueue(
            *queue, Delay::EntryOwner(this),
            [step] {
                if (step && step->IsPlaying()) step->Complete();
            },
            QueueConditions::Windows, Delay::Priority::Normal);
        return;
    }
    GUIManager* root = GUIManager::Instance();
    WindowBase* window = root ? root->GetWindow(*type) : nullptr;
    // A window that does not exist, is not open or is already closing counts as closed. Waiting
    // for its close event could then last forever.
    if (!window || !window->IsOpened() || window->IsClosing()) {
        Complete();
        return;
    }
    GUIManager::OnWindowClosed().Add(this, &TutorialConditionWindowClosed::Closed);
}

// A run uses either the listener or the queue entry, depending on whether a class is set; both are
// removed here without checking which.
void TutorialConditionWindowClosed::End() {
    GUIManager::OnWindowClosed().Remove(this, &TutorialConditionWindowClosed::Closed);
    if (Delay* queue = Delay::Queue()) queue->RemoveFromQueue(Engine::Key(this));
}

void TutorialConditionWindowClosed::Closed(WindowBase* window) {
    if (window && IsPlaying() && &window->GetType() == WindowType.Type()) Complete();
}

DESCRIBE(TutorialConditionNoWindows)
void TutorialConditionNoWindows::Describe(Engine::Type<TutorialConditionNoWindows>& type) {
    type.Field("IgnoreDrag", &TutorialConditionNoWindows::IgnoreDrag);
    type.Field("IgnoreRestrictions", &TutorialConditionNoWindows::IgnoreRestrictions);
    type.Field("IgnoreWindows", &TutorialConditionNoWindows::IgnoreWindows);
}

// Each condition that is not ignored adds its flag. With the default fields only `Windows` is set;
// with all three ignored the mask is 0 and the step still goes through the queue. The mask must be
// stored before `Enqueue`, which reads it, as `Check` does later.
void TutorialConditionNoWindows::Begin() {
    int32_t flags = 0;
    if (!IgnoreWindows) flags |= static_cast<int32_t>(QueueConditions::Windows);
    if (!IgnoreRestrictions) flags |= static_cast<int32_t>(QueueConditions::UIClickable);
    if (!IgnoreDrag) flags |= static_cast<int32_t>(QueueConditions::NoDragging);
    mergedCondition = static_cast<QueueConditions>(flags);
    Enqueue();
}

void TutorialConditionNoWindows::Enqueue() {
    Delay* queue = Delay::Queue();
    if (!queue) {
        Complete();
        return;
    }
    Engine::Ref<TutorialConditionNoWindows> step(this);
    ExQueueConditions::CallInQueue(
        *queue, Delay::EntryOwner(this),
        [step] {
            if (step) step->Check();
        },
        mergedCondition, Delay::Priority::Normal);
}

// Tests the conditions again when the queue runs the entry, and completes only if they hold at
// that moment. On failure the cycle is `Check`, one frame of waiting, `Enqueue`, then `Check`
// again, until they hold or the step ends.
void TutorialConditionNoWindows::Check() {
    if (!IsPlaying()) return;
    Delay* queue = Delay::Queue();
    if (!queue || ExQueueConditions::CheckQueueValid(*queue, mergedCondition)) {
        Complete();
        return;
    }
    // Waiting a frame keeps the step from adding a new entry while the queue is still inside the
    // call that ran the old one.
    StartRoutine(EnqueueNextFrame(Engine::Ref<TutorialConditionNoWindows>(this)));
}

Engine::Routine TutorialConditionNoWindows::EnqueueNextFrame(Engine::Ref<TutorialConditionNoWindows> step) {
    Engine::NextFrame frame;
    co_await frame;
    if (step && step->IsPlaying()) step->Enqueue();
}

// The step may be waiting in either of two places, the one-frame routine or the queue, so both are
// cleared; otherwise the routine could queue a new entry.
void TutorialConditionNoWindows::End() {
    StopAllRoutines();
    if (Delay* queue = Delay::Queue()) queue->RemoveFromQueue(Engine::Key(this));
}

DESCRIBE(TutorialConditionHoldWindow)
void TutorialConditionHoldWindow::Describe(Engine::Type<TutorialConditionHoldWindow>& type) {
    type.Field("WindowType", &TutorialConditionHoldWindow::WindowType).Required();
    type.Field("reason", &TutorialConditionHoldWindow::reason).Required();
}

std::string TutorialConditionHoldWindow::Autoname() const {
    return TutorialCondition::Autoname() + ": " + (WindowType.Type() ? WindowType.ToString() : std::string("None"));
}

// There is no `Complete` on any path, so something else must end this step. The hold is registered
// with the step as holder, and `End` releases it by that key.
void TutorialConditionHoldWindow::Begin() {
    GUIManager* root = GUIManager::Instance();
    if (WindowBase* window = root && WindowType.Type() ? root->GetWindow(*WindowType.Type()) : nullptr)
        WindowHold::Hold(*window, *this, reason.Tag());
}

void TutorialConditionHoldWindow::End() { WindowHold::Release(Engine::Key(this)); }

}  // namespace Dravik
