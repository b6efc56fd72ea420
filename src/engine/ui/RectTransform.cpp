/*
 * Computes an interface node's rectangle from its parent's and writes the resulting x and y into
 * the node's local position. Setters store a value and end in Recalculate, which places the node,
 * then its children if the rectangle changed, then notifies the components beside it and asks for
 * layout passes. A position written to the node from elsewhere is noticed by comparing it with
 * placedAt and folded into the anchored position. Switching the component on or off or moving the
 * node in the hierarchy also marks the layout and the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(RectTransform)

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.ExecutionOrder(-900);
}

RectTransform* RectOf(const Node& node) { return node.GetComponent<RectTransform>(); }

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? RectOf(*parent) : nullptr;
}

// placedAt is the position last written or taken over, so a difference is an outside move: going
// from 10 to 25 adds 15 to the anchored position. Before the first placement there is nothing to
// compare with, so the node's position is ignored.
void RectTransform::AdoptNodePosition() const {
    if (!placed) return;
    const Vec3 local = GetNode().LocalPosition();
    const Vec2 now{local.x, local.y};
    if (now != placedAt) {
        anchoredPosition += now - placedAt;
        placedAt = now;
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    AdoptNodePosition();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 value) {
    anchorMin = value;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    anchorMax = value;
    Recalculate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Recalculate();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Takes in an outside move first, so that placedAt catches up; otherwise Recalculate would
    // find that move and add it on top of the new value.
    AdoptNodePosition();
    anchoredPosition = value;
    Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->rect.Size()[axis] : 0;
    // Anchors at 0 and 1 in a parent 400 wide already span 400, so a size of 300 needs a delta of
    // -100; with equal anchors the delta is the size itself.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
    Recalculate();
}

void RectTransform::PlaceAlongAxis(int axis, float inset, float size) {
    AdoptNodePosition();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    // With y pointing up, distances from the top edge are negative. For a pivot of 0.5, an inset
    // of 10 and a size of 40, x becomes 30 and y becomes -30.
    anchoredPosition[axis] = axis == 0 ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    Recalculate();
}

void RectTransform::Recalculate() {
    AdoptNodePosition();
    const RectTransform* parent = ParentRect();
    const Engine::Rect parentRect = parent ? parent->rect : Engine::Rect{};
    // The anchor points come out in the parent's local units, measured from its pivot.
    const Vec2 anchorLow = parentRect.Min() + anchorMin * parentRect.Size();
    const Vec2 anchorHigh = parentRect.Min() + anchorMax * parentRect.Size();
    const Vec2 size = anchorHigh - anchorLow + sizeDelta;
    const Vec2 at = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const Engine::Rect next{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    const bool resized = next.Size() != rect.Size();
    const bool reshaped = next != rect;
    rect = next;
    const Vec3 local = GetNode().LocalPosition();
    if (!placed || local.x != at.x || local.y != at.y) GetNode().SetLocalPosition({at.x, at.y, local.z});
    // Kept in step with the node, so that the next adoption does not mistake this placement for an
    // outside move.
    placedAt = at;
    placed = true;

    // An unchanged rectangle ends the walk here: children are computed from it alone, and a mere
    // move of the node carries them along.
    if (reshaped) {
        // By index: a child's resize hook may add or remove children.
        for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
            if (RectTransform* childRect = RectOf(*GetNode().Child(i))) childRect->Recalculate();
        }
    }
    // A new pivot moves the local rectangle without resizing it; graphics rebuild for either.
    if (reshaped) NotifyResized();
    // Layout depends on the size, so a changed pivot alone asks for no pass.
    if (resized) {
        LayoutRebuilder::MarkForRebuild(*this);
        MarkParentLayout();
    }
}

void RectTransform::NotifyResized() {
    // The hook is protected in Component; the owner of rectangles reaches it through a member pointer named from here.
    constexpr auto hook = &RectTransform::OnRectResized;
    const auto& components = GetNode().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsCreated() && c->IsAlive()) Guard("OnRectResized", [c] { (c->*hook)(); });
    }
}

void RectTransform::MarkParentLayout() {
    if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkForRebuild(*parent);
}

void RectTransform::WorldCorners(Vec3 (&corners)[4]) const {
    const Vec2 min = rect.Min(), max = rect.Max();
    corners[0] = GetNode().TransformPoint({min.x, min.y, 0});
    corners[1] = GetNode().TransformPoint({max.x, min.y, 0});
    corners[2] = GetNode().TransformPoint({max.x, max.y, 0});
    corners[3] = GetNode().TransformPoint({min.x, max.y, 0});
}

Engine::Rect RectTransform::WorldBounds() const {
    Vec3 corners[4];
    WorldCorners(corners);
    Vec2 min{corners[0]}, max{corners[0]};
    for (const Vec3& c : corners) {
        min = glm::min(min, Vec2(c));
        max = glm::max(max, Vec2(c));
    }
    return Engine::Rect::FromMinMax(min, max);
}

Vec2 RectTransform::WorldToLocal(Vec3 world) const { return Vec2(GetNode().InverseTransformPoint(world)); }

bool RectTransform::ContainsWorldPoint(Vec3 world) const { return rect.Contains(WorldToLocal(world)); }

void RectTransform::OnCreate() { Recalculate(); }

void RectTransform::OnEnable() {
    MarkParentLayout();
    Canvas::MarkHierarchyChanged(GetNode());
}

void RectTransform::OnDisable() {
    MarkParentLayout();
    Canvas::MarkHierarchyChanged(GetNode());
}

void RectTransform::OnParentChanged() {
    Recalculate();
    MarkParentLayout();
    Canvas::MarkHierarchyChanged(GetNode());
}

void RectTransform::OnChildrenChanged() {
    LayoutRebuilder::MarkForRebuild(*this);
    Canvas::MarkHierarchyChanged(GetNode());
}

}  // namespace Engine
