#pragma once
// Fades, disables or lets pointer rays through everything below its node at once. The alpha multiplies with the
// groups above unless this group ignores them; values outside 0 to 1 are clamped.
#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component, public IAnimatedTarget {
    DESCRIBED(CanvasGroup, Component)

public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// Whether widgets under `node` may be used: every enabled group above it up to one that ignores its parents
    /// must be interactable.
    static bool AllowsInteraction(const Node& node);
    /// The combined alpha of the groups above and on `node`.
    static float AlphaOf(const Node& node);
    /// A clip wrote a field: the alpha is clamped and what it fades is redrawn.
    void OnAnimated() override;

protected:
    void OnCreate() override;
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
