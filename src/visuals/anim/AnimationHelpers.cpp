/*
 * Implements small components that act on their own node or on the animators and particle systems
 * they refer to. The relays pass each call straight on, and the rotators add a small turn every
 * frame. SceneObjectSwitcher keeps an index and its float form in step, and switches children when
 * the float decodes to a new whole index. RandomAnimator runs a routine that lives only while the
 * component is enabled.
 */
#include "visuals/anim/AnimationHelpers.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace Dravik {

DESCRIBE(AnimationInAnimation)
DESCRIBE(AnimatorParticleController)
DESCRIBE(SceneObjectSwitcher)
DESCRIBE(Rotator)
DESCRIBE(Rotator3D)
DESCRIBE(RandomAnimator)
DESCRIBE(InactivateFromAnimation)

void AnimationInAnimation::Describe(Engine::Type<AnimationInAnimation>& type) {
    type.Field("animators", &AnimationInAnimation::animators);
    type.Method("SwitchAnimation", &AnimationInAnimation::SwitchAnimation);
    type.Method("SetTrigger", &AnimationInAnimation::SetTrigger);
}

void AnimatorParticleController::Describe(Engine::Type<AnimatorParticleController>& type) {
    type.Field("Target", &AnimatorParticleController::Target);
    type.Method("Play", &AnimatorParticleController::Play);
    type.Method("Stop", &AnimatorParticleController::Stop);
}

void SceneObjectSwitcher::Describe(Engine::Type<SceneObjectSwitcher>& type) {
    // Only the float form is bound: a clip changes this number, and LateUpdate turns it into a
    // switch.
    type.Field("objectIndexSerialized", &SceneObjectSwitcher::objectIndexSerialized);
}

void Rotator::Describe(Engine::Type<Rotator>& type) { type.Field("RotationSpeed", &Rotator::RotationSpeed); }
void Rotator3D::Describe(Engine::Type<Rotator3D>& type) { type.Field("RotationSpeed", &Rotator3D::RotationSpeed); }
void RandomAnimator::Describe(Engine::Type<RandomAnimator>& type) {
    type.Field("triggerInterval", &RandomAnimator::triggerInterval);
}
void InactivateFromAnimation::Describe(Engine::Type<InactivateFromAnimation>& type) {
    type.Method("InactivateSceneObject", &InactivateFromAnimation::InactivateSceneObject);
}

// Empty entries in the list are skipped, here and in the two methods below.
void AnimationInAnimation::SwitchAnimation(const std::string& animName) {
    for (auto& animator : animators)
        if (animator) animator->Play(animName);
}

void AnimationInAnimation::SetBool(const std::string& name, bool value) {
    for (auto& animator : animators)
        if (animator) animator->SetBool(name, value);
}

void AnimationInAnimation::SetTrigger(const std::string& name) {
    for (auto& animator : animators)
        if (animator) animator->SetTrigger(name);
}

void AnimatorParticleController::Play() {
    if (Target) Target->Play();
}

void AnimatorParticleController::Stop() {
    if (Target) Target->Stop();
}

// Index -1 gives 0, 0 gives 150, 1 gives 600 and 2 gives 1350. ConvertFromSerialization undoes
// this, so the two must change together.
float SceneObjectSwitcher::ConvertToSerialization(int index) {
    const float next = static_cast<float>(index) + 1;
    return next * next * 150;
}

// A value between 0 and 150 decodes to index 0 and counts as whole: the remainder of a negative x is negative.
bool SceneObjectSwitcher::ConvertFromSerialization(float serializedValue, int& index) {
    // 600 / 150 is 4, its root 2, less 1 is index 1 with no remainder. 900 gives 1.449: index 1,
    // but not whole. A negative number has no real root, and the comparison below is then false.
    const double x = std::sqrt(static_cast<double>(serializedValue) / 150) - 1;
    index = Engine::SaturatingCast<int>(std::trunc(x));
    return std::fmod(x, 1.0) < 0.0001;
}

// -1 is valid and means that no child is shown.
bool SceneObjectSwitcher::IsValidObjectIndex(int index) const {
    return index >= -1 && index < static_cast<int>(GetNode().ChildCount());
}

// Whether the value is whole is ignored here, so 900 shows child 1. Every child is set, because
// LateUpdate later touches only the old and the new one and relies on the rest being hidden.
void SceneObjectSwitcher::OnEnable() {
    ConvertFromSerialization(objectIndexSerialized, objectIndex);
    const auto count = static_cast<int>(GetNode().ChildCount());
    for (int i = count - 1; i >= 0; --i) GetNode().Child(static_cast<size_t>(i))->SetActive(i == objectIndex);
}

// Values a clip passes through between two indices are not whole and leave the current child
// showing, as does an index beyond the last child.
void SceneObjectSwitcher::LateUpdate() {
    int index = 0;
    if (ConvertFromSerialization(objectIndexSerialized, index) && index != objectIndex && IsValidObjectIndex(index)) {
        ResolveObject(objectIndex, index);
        objectIndex = index;
    }
}

// Each side is checked on its own, so -1 or an index without a child simply hides or shows
// nothing.
void SceneObjectSwitcher::ResolveObject(int previous, int next) {
    const auto count = static_cast<int>(GetNode().ChildCount());
    if (IsInRange(previous, count)) GetNode().Child(static_cast<size_t>(previous))->SetActive(false);
    if (IsInRange(next, count)) GetNode().Child(static_cast<size_t>(next))->SetActive(true);
}

// The float form is updated too; otherwise the next LateUpdate would decode the old value and
// switch back.
void SceneObjectSwitcher::ObjectIndex(int value) {
    if (value == objectIndex) return;
    ResolveObject(objectIndex, value);
    objectIndex = value;
    objectIndexSerialized = ConvertToSerialization(value);
}

// Scaling by the frame time keeps the speed independent of the frame rate: 15 degrees per second
// over 0.02 s is 0.3 degrees. Multiplying on the right makes the turn about the node's own axis.
void Rotator::Update() {
    Engine::Node& node = GetNode();
    const auto angle = static_cast<float>(RotationSpeed * Engine::Time::Delta());
    node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees({0, 0, angle}));
}

void Rotator3D::Update() {
    Engine::Node& node = GetNode();
    const Engine::Vec3 angles = RotationSpeed * static_cast<float>(Engine::Time::Delta());
    node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees(angles));
}

void RandomAnimator::OnStart() {
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    gotSwitch = animator && animator->HasParameter(switchHash);
    started = true;
    routine = StartRoutine(RandomRoutine());
}

// Before OnStart has run there is no animator yet, so the first start is left to it. Later the
// running check prevents a second routine beside the first.
void RandomAnimator::OnEnable() {
    if (started && !routine.IsRunning()) routine = StartRoutine(RandomRoutine());
}

void RandomAnimator::OnDisable() { StopRoutine(routine); }

Engine::Routine RandomAnimator::RandomRoutine() {
    Engine::Random& random = Engine::Random::Stream("animations");
    if (animator) animator->SetFloat("random", random.Value());
    // The first wait is longer than the later ones: with an interval of 2 and a random value of
    // 0.5 it is 3 seconds, then 2 each time. The interval is read anew for each wait, so a change
    // applies from the next one.
    co_await Engine::Seconds(triggerInterval * (1 + random.Value()));
    while (true) {
        if (animator) {
            // Set before the trigger, so the new number is already there when the animator reacts
            // to the switch.
            animator->SetFloat("random", random.Value());
            if (gotSwitch) animator->SetTrigger("switch");
        }
        co_await Engine::Seconds(triggerInterval * (0.85f + 0.3f * random.Value()));
    }
}

}  // namespace Dravik
