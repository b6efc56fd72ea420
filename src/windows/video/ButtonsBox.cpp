/*
 * Runs an endless cycle of delayed steps that shows one ready button at a time. `ChangeButton`
 * picks a button and asks it to refresh; the button's answer calls `ShowButton`, which queues
 * `HideStep`; that queues `AfterHide`, which queues `ChangeButton` again. Each step queues its
 * successor, so a step that returns without doing so ends the cycle until the box is enabled
 * again. A tap enters the same cycle early, at `HideStep`.
 */
#include "windows/video/ButtonsBox.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "windows/video/IRotatingButton.h"

namespace Dravik {

DESCRIBE(ButtonsBox)

void ButtonsBox::Describe(Engine::Type<ButtonsBox>& type) {
    // Content keys that begin with "_" are notes.
    type.Field("buttons", &ButtonsBox::_buttons);
    type.Field("animator", &ButtonsBox::_animator);
    type.Field("hideTrigger", &ButtonsBox::hideTrigger);
    type.Field("showTrigger", &ButtonsBox::showTrigger);
    type.Field("timer", &ButtonsBox::timer);
    type.Field("delayHidden", &ButtonsBox::delayHidden);
    type.Field("delayRepeat", &ButtonsBox::delayRepeat);
}

namespace {
IRotatingButton* Rotating(const Engine::Ref<Engine::Node>& entry) {
    if (!entry) return nullptr;
    for (const auto& component : entry->Components())
        if (auto* button = dynamic_cast<IRotatingButton*>(component.get())) return button;
    return nullptr;
}
}  // namespace

// Tap listeners are added once, for the life of the box; the refresh listener is added anew for
// each turn in `ChangeButton`.
void ButtonsBox::OnCreate() {
    HideAll();
    for (const auto& entry : _buttons)
        if (IRotatingButton* button = Rotating(entry)) button->OnTap().Add(this, &ButtonsBox::HideStep);
}

void ButtonsBox::OnEnable() { ChangeButton(); }

void ButtonsBox::OnDisable() {
    // `HideStep` queues `AfterHide`, so the queue is cleared after it, not before. A button still
    // active now is switched off by `HideAll` when the box is enabled again.
    HideStep();
    Delay::RemoveQueue(Engine::Key(static_cast<const Engine::Object*>(this)));
}

void ButtonsBox::Queue(void (ButtonsBox::*step)(), int seconds) {
    if (!Delay::Queue()) return;  // a box looked at outside the running game has no turns to take
    // The step runs later, when the box may be gone; the reference is asked again then, and a
    // missing box skips the step.
    Engine::Ref<ButtonsBox> self(this);
    Delay::CallInQueueLate(
        [self, step] {
            if (ButtonsBox* box = self.Get()) (box->*step)();
        },
        Delay::EntryOwner(this), seconds);
}

void ButtonsBox::HideAll() {
    for (const auto& entry : _buttons)
        if (entry) entry->SetActive(false);
    shown = nullptr;
}

void ButtonsBox::ChangeButton() {
    HideAll();
    IRotatingButton* chosen = Choose();
    if (!chosen) return;
    // The listener goes on before the refresh is asked for, because a button may answer inside
    // that call, as `TapJoyRotatingButton` does. That button also drops its listeners after
    // answering, so they do not pile up over the turns.
    chosen->OnRefreshed().Add(this, &ButtonsBox::ShowButton);
    chosen->RefreshRotating();
}

IRotatingButton* ButtonsBox::Choose() {
    if (_buttons.empty()) return nullptr;
    // The chosen button moves to the end, while the skipped ones before it keep their places and
    // are asked first next time. With A, B, C, D and only A not ready, B is chosen and the list
    // becomes A, C, D, B.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        IRotatingButton* button = Rotating(_buttons[i]);
        if (!button || !button->IsReady()) continue;
        // The next choice starts with the button after this one.
        std::rotate(_buttons.begin() + static_cast<std::ptrdiff_t>(i),
                    _buttons.begin() + static_cast<std::ptrdiff_t>(i) + 1, _buttons.end());
        return button;
    }
    Queue(&ButtonsBox::ChangeButton, delayRepeat);
    return nullptr;
}

void ButtonsBox::ShowButton(Engine::Node* button) {
    if (!button) return;
    button->SetActive(true);
    shown = button;
    if (_animator) _animator->SetTrigger(showTrigger);
    Queue(&ButtonsBox::HideStep, timer);
}

void ButtonsBox::HideStep() {
    // After a tap the timed `HideStep` is still waiting; left in the queue, it would cut short the
    // turn of a later button.
    Delay::RemoveQueue(Engine::Key(static_cast<const Engine::Object*>(this)));
    if (_animator) _animator->SetTrigger(hideTrigger);
    // The button stays active for one more second, so that the hide animation has something to
    // move before `AfterHide` switches it off.
    Queue(&ButtonsBox::AfterHide, 1);
}

void ButtonsBox::AfterHide() {
    HideAll();
    Queue(&ButtonsBox::ChangeButton, delayHidden);
}

}  // namespace Dravik
