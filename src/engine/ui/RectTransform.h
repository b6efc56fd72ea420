#pragma once
// The rectangle of an interface node, placed in its parent's rectangle by anchors, pivot, size delta and anchored
// position (canvas units, y up). It owns the x and y of the node's local position; a position set on the node
// directly (a tween) is taken over into the anchored position the next time the rectangle is read or placed.
#include "base/Math.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform final : public Component, public IAnimatedTarget {
    DESCRIBED(RectTransform, Component)

public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);

    /// The rectangle in the node's local units; the pivot is at the origin.
    const Engine::Rect& LocalRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// Makes the size along `axis` (0 x, 1 y) come out as `size` with the anchors as they are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Places the node `inset` units from its parent's left edge (axis 0) or top edge (axis 1) with `size`, anchoring
    /// it to that edge: what layout groups do to their children.
    void PlaceAlongAxis(int axis, float inset, float size);
    /// The same, keeping the current size.
    void PlaceAlongAxis(int axis, float inset) { PlaceAlongAxis(axis, inset, rect.Size()[axis]); }

    RectTransform* ParentRect() const;
    /// Corners in world units: bottom left, bottom right, top right, top left.
    void WorldCorners(Vec3 (&corners)[4]) const;
    /// The axis-aligned bounds of the world corners.
    Engine::Rect WorldBounds() const;
    /// Whether a world point, projected onto the rectangle's plane, falls inside it.
    bool ContainsWorldPoint(Vec3 world) const;
    /// A world point in the rectangle's local units (the pivot at the origin).
    Vec2 WorldToLocal(Vec3 world) const;

    /// Computes the rectangle from the parent's; calls OnRectResized on the node's components when the size
    /// changed and places the children again. Setters call it; a parent calls it on its children.
    void Recalculate();
    /// A clip wrote a field: the rectangle is placed again.
    void OnAnimated() override { Recalculate(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    void AdoptNodePosition() const;
    void NotifyResized();
    void MarkParentLayout();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    mutable Vec2 anchoredPosition{0, 0};
    Engine::Rect rect;
    mutable Vec2 placedAt{0, 0};
    mutable bool placed = false;
};

/// The rectangle of a node, or null when it has none.
RectTransform* RectOf(const Node& node);

}  // namespace Engine
