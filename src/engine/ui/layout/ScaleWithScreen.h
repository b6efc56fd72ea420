#pragma once
// Grows a panel with the room a screen wider than the reference leaves.
#include <optional>

#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Scales its node by how much wider than `referenceWidth` its parent is, at most `maxScale`, and never beyond what
/// fits the parent less `margin`, so a panel too large for a short screen shrinks rather than being cut off. A node
/// that stretches with its parent is laid out over fewer units instead, at least `minimumSize`, so that scaled it
/// covers the same span; `pop` multiplies the result for clips that scale the node in and out.
class ScaleWithScreen : public Component, public IAnimatedTarget {
    DESCRIBED(ScaleWithScreen, Component)

public:
    /// The factor that fits the screen, without `pop`; 1 before the first fit.
    float Fitted() const { return fitted; }
    /// Measures again and scales the node.
    void Fit();
    void OnAnimated() override { Apply(); }

    float referenceWidth = 1080;
    float maxScale = 1.5f;
    Vec2 margin{0, 0};
    Vec2 minimumSize{0, 0};
    float pop = 1;

protected:
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }
    // The parent's size is checked each frame: a centred panel's own rectangle does not change with the screen's.
    void Update() override;

private:
    void Apply();

    float fitted = 1;
    Vec2 fittedFor{-1, -1};
    // The size delta as content gave it along a stretched axis, where it is replaced with the one for the scale.
    std::optional<Vec2> authored;
    bool fitting = false;
};

}  // namespace Engine
