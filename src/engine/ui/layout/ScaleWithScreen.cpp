/*
 * Works out a scale from the parent's size and applies it, times pop, to the node. Fit measures,
 * adjusts the size delta of stretched axes and ends in Apply; an animated change goes straight to
 * Apply and reuses the last fit. Update compares the parent's size with the one last measured and
 * fits again when they differ.
 */
#include "engine/ui/layout/ScaleWithScreen.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(ScaleWithScreen)

void ScaleWithScreen::Describe(Type<ScaleWithScreen>& type) {
    type.Field("referenceWidth", &ScaleWithScreen::referenceWidth);
    type.Field("maxScale", &ScaleWithScreen::maxScale);
    type.Field("margin", &ScaleWithScreen::margin);
    type.Field("minimumSize", &ScaleWithScreen::minimumSize);
    type.Field("pop", &ScaleWithScreen::pop);
}

void ScaleWithScreen::Fit() {
    // Resizing a stretched node below calls back through OnRectResized.
    if (fitting) return;
    fitting = true;
    fitted = 1;
    RectTransform* own = GetComponent<RectTransform>();
    const RectTransform* parent = own ? own->ParentRect() : nullptr;
    // A size of -1 stands for having no parent rectangle; Update uses the same value, so such a
    // node is not refitted each frame.
    fittedFor = parent ? parent->Size() : Vec2(-1);
    if (own && parent && referenceWidth > 0) {
        const Vec2 span = fittedFor * (own->AnchorMax() - own->AnchorMin());
        // Taken once, before the delta is first overwritten. Reading it again later would take the
        // adjusted delta for the authored one and shrink the node further with each fit.
        if (!authored) authored = own->SizeDelta();
        // Only a stretched axis's delta is ours; along the other the node keeps whatever size it is given.
        for (int axis = 0; axis < 2; ++axis)
            if (span[axis] <= 0) (*authored)[axis] = own->SizeDelta()[axis];
        const Vec2 shown = span + *authored;
        // Width alone never asks for less than 1; only the limits below can bring the scale under
        // it.
        float scale = std::clamp(fittedFor.x / referenceWidth, 1.0f, std::max(maxScale, 1.0f));
        for (int axis = 0; axis < 2; ++axis) {
            if (span[axis] > 0) {
                // A span of 1620 with a minimum of 1200 units allows at most 1.35.
                if (minimumSize[axis] > 0) scale = std::min(scale, shown[axis] / minimumSize[axis]);
            } else if (shown[axis] > 0) {
                scale = std::min(scale, (fittedFor[axis] - margin[axis] * 2) / shown[axis]);
            }
        }
        if (scale > 0 && shown.x > 0 && shown.y > 0) fitted = scale;
        // A stretched axis is laid out over fewer units, so that scaled it covers the same span.
        Vec2 delta = *authored;
        // A parent 1620 wide against a reference of 1080 gives 1.5. A fully stretched node with no
        // delta then gets 1620 / 1.5 - 1620 = -540, so it is laid out over 1080 units and covers
        // 1620 once scaled.
        for (int axis = 0; axis < 2; ++axis)
            if (span[axis] > 0) delta[axis] = shown[axis] / fitted - span[axis];
        if (delta != own->SizeDelta()) own->SetSizeDelta(delta);
    }
    Apply();
    fitting = false;
}

void ScaleWithScreen::Update() {
    const RectTransform* own = GetComponent<RectTransform>();
    const RectTransform* parent = own ? own->ParentRect() : nullptr;
    if ((parent ? parent->Size() : Vec2(-1)) != fittedFor) Fit();
}

void ScaleWithScreen::Apply() {
    const float scale = fitted * pop;
    const Vec3 current = GetNode().LocalScale();
    if (current.x != scale || current.y != scale) GetNode().SetLocalScale({scale, scale, current.z});
}

}  // namespace Engine
