#pragma once
// Questions to an animator, and waiting for its state to play out.
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/anim/Animator.h"

namespace Dravik {

/// Animator helpers; the animator must be present.
class ExAnimator {
public:
    /// Whether the animator's controller has a parameter of that name hash (and kind, when given).
    static bool HasParameter(const Engine::Animator& animator, uint32_t nameHash,
                             std::optional<Engine::ParameterKind> kind = std::nullopt);
    static bool HasParameter(const Engine::Animator& animator, std::string_view name,
                             std::optional<Engine::ParameterKind> kind = std::nullopt);
    /// Ends when the state playing (or being faded into) has finished its current loop: one frame later, the rest
    /// of the loop in seconds of frame time. The caller starts it on its own host.
    static Engine::Routine WaitForAnimationEnd(Engine::Ref<Engine::Animator> animator, int layer = 0);
    /// The seconds left in the state's current loop.
    static double RemainingSeconds(const Engine::AnimatorStateInfo& state);
};

}  // namespace Dravik
