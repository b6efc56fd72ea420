#pragma once
// Scale tweens through several stages (a pop, a squash and stretch) and a tween of a rectangle's anchoring point.
#include <vector>

#include "base/Math.h"
#include "engine/anim/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Dravik {

/// Scales its object through `Stages`, which share the progress evenly; a mirrored axis stays mirrored. With no
/// stages it changes nothing.
class TweenScaleMulti : public Engine::Tween {
    DESCRIBED(TweenScaleMulti, Engine::Tween)

public:
    /// The object's tween, added or reused, playing once over `duration` through baseScale times each scale; a
    /// duration of 0 or less applies the last stage at once. Null for an empty list.
    static TweenScaleMulti* Begin(Engine::Node& node, float duration, Engine::Vec3 baseScale,
                                  const std::vector<Engine::Vec3>& scales);

    Engine::Node& cachedTransform() const { return GetNode(); }
    Engine::Vec3 value() const;
    void value(Engine::Vec3 scale);

    std::vector<Engine::Vec3> Stages;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// The same stages played in a loop until `Stop`, which lets the running cycle end at its last stage.
class TweenScaleLoop : public Engine::Tween {
    DESCRIBED(TweenScaleLoop, Engine::Tween)

public:
    static void Begin(Engine::Node& node, float duration, Engine::Vec3 baseScale,
                      const std::vector<Engine::Vec3>& scales);
    /// Nothing when the object has no such tween.
    static void Stop(Engine::Node& node);

    Engine::Node& cachedTransform() const { return GetNode(); }
    Engine::Vec3 value() const;
    void value(Engine::Vec3 scale);

    std::vector<Engine::Vec3> Stages;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Moves the pivot and both anchors of its rectangle together, eased in and out; without a rectangle it does
/// nothing.
class TweenAnchor : public Engine::Tween {
    DESCRIBED(TweenAnchor, Engine::Tween)

public:
    Engine::RectTransform* rectTransform();
    Engine::Vec2 value();
    void value(Engine::Vec2 point);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    Engine::Vec2 from{0};
    Engine::Vec2 to{0};

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// The scale between the stages at progress f (clamped to 0..1), with the signs of `current`.
Engine::Vec3 StagedScale(const std::vector<Engine::Vec3>& stages, float f, Engine::Vec3 current);

}  // namespace Dravik
