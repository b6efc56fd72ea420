#pragma once
#include "base/Math.h"
#include "engine/anim/Tween.h"

namespace Engine {

/// The node a transform tween moves: `target`, or the tween's own node when none is set. Once a set target is
/// destroyed the tween changes nothing.
class TransformTween : public Tween {
    DESCRIBED(TransformTween, Tween)

public:
    Node* Target() const;

    Ref<Node> target;

protected:
    TransformTween() = default;
};

/// Moves its target's local position from `from` to `to`.
class TweenPosition : public TransformTween {
    DESCRIBED(TweenPosition, TransformTween)

public:
    Vec3 from{0};
    Vec3 to{0};

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// Scales its target's local scale from `from` to `to`.
class TweenScale : public TransformTween {
    DESCRIBED(TweenScale, TransformTween)

public:
    Vec3 from{1};
    Vec3 to{1};

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// Turns its target between two sets of Euler angles in degrees; the angles are blended one by one, so that
/// 0 to 360 makes a whole turn.
class TweenRotation : public TransformTween {
    DESCRIBED(TweenRotation, TransformTween)

public:
    Vec3 from{0};
    Vec3 to{0};

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// The colour a colour or alpha tween drives, on `target` or its own node: the first IColorTarget, sprite
/// renderer, interface graphic or canvas group there (a group has only an opacity: its colour reads white and
/// takes only the alpha). Without any, the tween logs an error once and changes nothing.
class ColorTargetTween : public Tween {
    DESCRIBED(ColorTargetTween, Tween)

public:
    Ref<Node> target;

protected:
    ColorTargetTween() = default;
    void WriteColor(const Color& color);
    void WriteAlpha(float alpha);

private:
    Node* TargetNode() const;
    void ReportMissing(const Node& node);

    bool reported = false;
};

/// Tints its target from `from` to `to`.
class TweenColor : public ColorTargetTween {
    DESCRIBED(TweenColor, ColorTargetTween)

public:
    Color from;
    Color to;

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// Fades its target's alpha from `from` to `to`.
class TweenAlpha : public ColorTargetTween {
    DESCRIBED(TweenAlpha, ColorTargetTween)

public:
    float from = 1;
    float to = 1;

protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace Engine
