#pragma once
// Pops that play when an object appears, and hops in place.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace Dravik {

class TweenScaleMulti;

/// Pops `TransformTarget` (its own object when empty) each time it is enabled. A billboard on the target or
/// below is popped in its place, keeping its mirrored scale.
class PopOnEnable : public Engine::Component {
    DESCRIBED(PopOnEnable, Engine::Component)

public:
    /// The standard pop: 0.2 to a little over full size and back over 0.3 s.
    static TweenScaleMulti* DoScaling(Engine::Node* target);
    /// Sizes are (x, y) pairs; null for no target or no sizes.
    static TweenScaleMulti* DoScaling(Engine::Node* target, float time, const std::vector<Engine::Vec2>& sizes);

    Engine::Ref<Engine::Node> TransformTarget;

protected:
    void OnEnable() override;
    Engine::Node& Target();
};

/// Pops when enabled and then hops in place at random intervals, squashing before and after each jump.
class AnimJumping : public PopOnEnable {
    DESCRIBED(AnimJumping, PopOnEnable)

public:
    /// Hops `obj` by jumpOffset, once or forever, scaling through the given base scale (its scale at each hop
    /// when none is given).
    Engine::Routine JumpAnimation(Engine::Ref<Engine::Node> obj, Engine::Vec3 jumpOffset, bool isLooped,
                                  std::optional<Engine::Vec3> baseScale = std::nullopt);
    Engine::Routine JumpAnimation(Engine::Ref<Engine::Node> obj, float height, bool isLooped,
                                  std::optional<Engine::Vec3> baseScale = std::nullopt);

    float JumpHeight = 0.8f;
    bool JumpInLocalSpace = true;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Vec3 baseScale{1};
};

/// Replays a scale tween from its start at the rhythm of its duration for as long as the tween exists. One chain
/// runs at a time: every enabling replaces the running one.
class TweenScaleResetter : public Engine::Component {
    DESCRIBED(TweenScaleResetter, Engine::Component)

public:
    Engine::Ref<Engine::Tween> Tweener;

protected:
    void OnEnable() override;

private:
    static void Replay(Engine::Ref<TweenScaleResetter> self, uint64_t chain);

    uint64_t chain = 0;
};

}  // namespace Dravik
