/*
 * Looks up controller parameters by the Crc32 of their names, and works out how long an animator
 * still needs to finish its current loop.
 */
#include "core_ext/scene/ExAnimator.h"

#include <cmath>

#include "base/Hash.h"
#include "engine/anim/AnimatorController.h"

namespace Dravik {

bool ExAnimator::HasParameter(const Engine::Animator& animator, uint32_t nameHash,
                              std::optional<Engine::ParameterKind> kind) {
    if (!animator.controller) return false;
    for (const auto& parameter : animator.controller->parameters) {
        if (Engine::Crc32(parameter.name) == nameHash && (!kind || parameter.kind == *kind)) return true;
    }
    return false;
}

bool ExAnimator::HasParameter(const Engine::Animator& animator, std::string_view name,
                              std::optional<Engine::ParameterKind> kind) {
    return HasParameter(animator, Engine::Crc32(name), kind);
}

double ExAnimator::RemainingSeconds(const Engine::AnimatorStateInfo& state) {
    // Only the fraction of normalizedTime counts, as whole numbers are finished loops: a 2 second
    // state at 3.25 has 2 * (1 - 0.25) = 1.5 seconds left.
    return state.length * (1.0 - std::fmod(state.normalizedTime, 1.0));
}

Engine::Routine ExAnimator::WaitForAnimationEnd(Engine::Ref<Engine::Animator> animator, int) {
    // One frame first, so that a state change made just before takes effect.
    Engine::NextFrame settle;
    co_await settle;
    // The animator may have been destroyed during that frame, so the reference is tested only
    // after it.
    if (!animator) co_return;
    const Engine::AnimatorStateInfo state =
        animator->IsInTransition() ? animator->NextState() : animator->CurrentState();
    Engine::Seconds rest(RemainingSeconds(state));
    co_await rest;
}

}  // namespace Dravik
