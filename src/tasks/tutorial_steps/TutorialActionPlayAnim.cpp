/*
 * Hands the views of the entity targets, and after them the UI targets, to one helper that finds
 * an animator and acts on it by the chosen mode. Nothing waits for the animation, so the step
 * completes within the same call.
 */
#include "tasks/tutorial_steps/TutorialActionPlayAnim.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/anim/Animator.h"

namespace Dravik {

DESCRIBE_ENUM(AnimUsageMode, {"Animation", 0}, {"Trigger", 1}, {"Bool", 2}, {"Float", 3})

DESCRIBE(TutorialActionPlayAnim)
void TutorialActionPlayAnim::Describe(Engine::Type<TutorialActionPlayAnim>& type) {
    type.Field("AnimationName", &TutorialActionPlayAnim::AnimationName);
    type.Field("UsageMode", &TutorialActionPlayAnim::UsageMode);
    type.Field("IsEnabled", &TutorialActionPlayAnim::IsEnabled);
    type.Field("Value", &TutorialActionPlayAnim::Value);
}

void TutorialActionPlayAnim::Drive(Engine::Node& object) const {
    auto* animator = object.GetComponentInChildren<Engine::Animator>(true);
    if (!animator) {
        Engine::Log::Warning("Object {} has no animation controller", object.Name());
        return;
    }
    switch (UsageMode) {
        case AnimUsageMode::Animation:
            // The state is looked up before it is played, so an unknown name ends in a warning.
            // The trigger and parameter modes pass the name on without such a test.
            if (animator->HasState(AnimationName)) {
                animator->Play(AnimationName);
            } else {
                Engine::Log::Warning("Object {} does not have animaion with name {}", object.Name(), AnimationName);
            }
            break;
        case AnimUsageMode::Trigger: animator->SetTrigger(AnimationName); break;
        case AnimUsageMode::Bool: animator->SetBool(AnimationName, IsEnabled); break;
        case AnimUsageMode::Float: animator->SetFloat(AnimationName, Value); break;
    }
}

void TutorialActionPlayAnim::Begin() {
    // An empty entry or an entity without a view is passed over in silence, because Drive takes a
    // reference and needs a node that exists.
    for (const auto& entity : Targets())
        if (Engine::Node* view = entity ? entity->ViewObject() : nullptr) Drive(*view);
    for (const auto& target : UITargets())
        if (target) Drive(*target);
    Complete();
}

}  // namespace Dravik
