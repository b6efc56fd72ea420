/*
 * Shows and hides floating pointers under a key made from the sequence's root, so the steps of one
 * sequence act on the same pointers. The arrow step sets its pointer up in one call. The list step
 * starts a coroutine that moves a frame along the targets after the step has completed, and a
 * static handle shared by all list steps lets the next one stop it. The last step only switches
 * visibility for the key.
 */
#include "tasks/tutorial_steps/TutorialPointerSteps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/anim/Easing.h"
#include "gui/pointers/FloatingGUI.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

using ArrowStepMode = TutorialActionArrow::Mode;
using ListStepMode = TutorialActionAnimatedListArrow::Mode;
DESCRIBE_ENUM(ArrowStepMode, {"FirstUI", 0}, {"Hide", 1}, {"SwapClear", 2}, {"FrameUI", 3}, {"HandUI", 4})
DESCRIBE_ENUM(ListStepMode, {"Animation", 0}, {"Hide", 1})

namespace {
// This curve runs slightly past both ends, so the result can lie outside the range from start to
// end.
float EaseInOutBack(float start, float end, float t) {
    return start + (end - start) * Engine::Evaluate(Engine::Ease::BackInOut, t);
}

float EaseInOutCirc(float start, float end, float t) {
    // Keeps the square roots below real: t = 2 would otherwise ask for the root of 1 - 4.
    t = std::clamp(t, 0.0f, 1.0f);
    // Two quarter circles joined at the middle. For t = 0.25 the first gives (1 - 0.866) / 2,
    // about 0.067; for t = 0.75 the second gives about 0.933; at t = 0.5 the value is 0.5.
    const float eased =
        t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    return start + (end - start) * eased;
}

// The empty key stands for a step without a root, and callers test for it before they touch a
// pointer.
Engine::Key RootKey(const TutorialStage& step) {
    ITutorialStageController* root = step.Root();
    return root ? Engine::Key(static_cast<const Engine::Object*>(&root->Self())) : Engine::Key();
}

Engine::Node* FirstPresent(const TutorialUITargets& targets) {
    for (const auto& target : targets)
        if (target) return target.Get();
    return nullptr;
}
}  // namespace

DESCRIBE(TutorialActionArrow)
void TutorialActionArrow::Describe(Engine::Type<TutorialActionArrow>& type) {
    type.Field("ArrowMode", &TutorialActionArrow::ArrowMode);
    type.Field("Side", &TutorialActionArrow::Side);
    type.Field("Padding", &TutorialActionArrow::Padding);
    type.Field("ArrowRotation", &TutorialActionArrow::ArrowRotation);
}

TutorialActionArrow* TutorialActionArrow::Set(Mode mode, Engine::Vec3 side, float rotation) {
    ArrowMode = mode;
    Side = side;
    ArrowRotation = rotation;
    return this;
}

void TutorialActionArrow::Begin() {
    const Engine::Key owner = RootKey(*this);
    if (owner == Engine::Key()) {
        Complete();
        return;
    }
    // Runs in every mode, so the new pointer replaces the old one; for Hide this is the whole
    // effect.
    FloatingGUI::Hide(owner);
    const TutorialUITargets targets = UITargets();
    switch (ArrowMode) {
        case Mode::FirstUI:
            if (Engine::Node* target = FirstPresent(targets))
                FloatingGUI::ArrowShow(owner, target, Side, ArrowRotation);
            break;
        case Mode::FrameUI:
            if (Engine::Node* target = FirstPresent(targets))
                FloatingGUI::FrameShow(owner, target, Side, Padding, ArrowRotation, true, false);
            break;
        case Mode::SwapClear:
            if (targets.size() != 2) break;
            if (targets[0]) FloatingGUI::HandBegin(owner, targets[0].Get(), &EaseInOutBack, Engine::Vec3(0));
            if (targets[1]) {
                constexpr float pi = std::numbers::pi_v<float>;
                // Gives five points, for a = 0, pi, 2 pi, 3 pi and 4 pi. The x and z factors swap
                // between 0.71, -0.71 and -0.71, 0.71 from point to point, while the y factor
                // falls through 1, 0.81, 0.31, -0.31 and -0.81.
                for (float a = 0; a < 5 * pi; a += pi) {
                    const Engine::Vec3 offset(std::cos(a - pi / 4) * Side.x, std::cos(a / 5) * Side.y,
                                              std::sin(a - pi / 4) * Side.z);
                    FloatingGUI::HandAppend(owner, targets[1].Get(), &EaseInOutCirc, offset);
                }
            }
            break;
        case Mode::HandUI:
            if (targets.size() != 2) break;
            if (targets[0]) FloatingGUI::HandBegin(owner, targets[0].Get(), &EaseInOutBack, Engine::Vec3(0));
            if (targets[1]) FloatingGUI::HandAppend(owner, targets[1].Get(), &EaseInOutCirc, Engine::Vec3(0));
            break;
        case Mode::Hide: break;
    }
    Complete();
}

DESCRIBE(TutorialActionAnimatedListArrow)
void TutorialActionAnimatedListArrow::Describe(Engine::Type<TutorialActionAnimatedListArrow>& type) {
    type.Field("ArrowMode", &TutorialActionAnimatedListArrow::ArrowMode);
    type.Field("Side", &TutorialActionAnimatedListArrow::Side);
    type.Field("Padding", &TutorialActionAnimatedListArrow::Padding);
    type.Field("ArrowRotation", &TutorialActionAnimatedListArrow::ArrowRotation);
    type.Field("seconds", &TutorialActionAnimatedListArrow::seconds);
}

void TutorialActionAnimatedListArrow::StopAnimation() { Delay::StopRoutineNow(animation); }

bool TutorialActionAnimatedListArrow::RootRuns(const Engine::Ref<Engine::Component>& root) {
    if (!root) return false;
    auto* sequence = dynamic_cast<TutorialBase*>(root.Get());
    // A root that is not a TutorialBase has no play state to ask for here, so it counts as running
    // for as long as it exists.
    return !sequence || sequence->IsPlaying();
}

void TutorialActionAnimatedListArrow::Begin() {
    const Engine::Key owner = RootKey(*this);
    if (owner != Engine::Key()) FloatingGUI::Hide(owner);
    // Stopped in both modes and before a new walk starts, since the single handle can hold only
    // one.
    StopAnimation();
    if (ArrowMode == Mode::Animation && owner != Engine::Key()) {
        Walk walk{owner,  Engine::Ref<Engine::Component>(&Root()->Self()), UITargets(), Side, Padding, ArrowRotation,
                  seconds};
        animation = Delay::Routine(Animate(std::move(walk)));
    }
    Complete();
}

// The walk is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's object would dangle once Begin had returned.
Engine::Routine TutorialActionAnimatedListArrow::Animate(Walk walk) {
    auto& scheduler = Engine::RoutineScheduler::Main();
    for (const auto& target : walk.targets) {
        // Also ends the loop after a wait cut short by the root's destruction, before another
        // target is framed.
        if (!walk.root) break;
        // A missing target uses up no time; the walk goes straight on to the next.
        if (!target) continue;
        FloatingGUI::FrameShow(walk.owner, target.Get(), walk.side, walk.padding, walk.rotation, true, false);
        // With three present targets and 2 seconds each, the frame moves at about 0, 2 and 4
        // seconds and the walk ends at about 6.
        const double due = scheduler.GameTime() + walk.seconds;
        // Tested every frame, so that a destroyed root takes its frame away at once.
        auto over = [&walk, &scheduler, due] { return !walk.root || scheduler.GameTime() >= due; };
        Engine::Until wait(over);
        co_await wait;
    }
    // A root that still runs keeps the frame on the last target; a stopped or destroyed one has it
    // taken away. A stop in the middle of the walk is noticed only here, whereas destruction also
    // ends the wait.
    if (!RootRuns(walk.root)) FloatingGUI::Hide(walk.owner);
}

DESCRIBE(QuestActionsArrowsEnable)
void QuestActionsArrowsEnable::Describe(Engine::Type<QuestActionsArrowsEnable>& type) {
    type.Field("IsVisible", &QuestActionsArrowsEnable::IsVisible);
}

void QuestActionsArrowsEnable::Begin() {
    const Engine::Key owner = RootKey(*this);
    // Without a root there is no key to switch, and the step just completes.
    if (owner != Engine::Key()) FloatingGUI::SetVisible(owner, IsVisible);
    Complete();
}

}  // namespace Dravik
