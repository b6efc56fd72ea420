/*
 * Requests a layout rebuild when a fit mode, the enabled state or the rectangle changes, and
 * resizes the rectangle when SetLayout is called, one axis per call.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(ContentSizeFitter)
using FitMode = ContentSizeFitter::FitMode;
DESCRIBE_ENUM(FitMode, {"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2})

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    type.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    // An unchanged mode returns early and so causes no rebuild.
    if (value == horizontalFit) return;
    horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (value == verticalFit) return;
    verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    if (fit == FitMode::Unconstrained || !rect) return;
    // Unconstrained has already returned, so whatever is not MinSize means preferred. With
    // PreferredSize across and a reported preferred width of 240, the rectangle becomes 240 wide
    // and its height waits for the other axis.
    const LayoutSize kind = fit == FitMode::MinSize ? LayoutSize::Min : LayoutSize::Preferred;
    rect->SetSizeWithCurrentAnchors(axis, LayoutSizeOf(GetNode(), axis, kind));
}

}  // namespace Engine
