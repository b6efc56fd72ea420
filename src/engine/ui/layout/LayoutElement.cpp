/*
 * Holds the sizes a node declares for itself and answers layout's questions from them. The setters
 * share one path: store the value if it differs, then ask for a rebuild. The next layout pass
 * reads the result back through LayoutValue, so a change shows only after that pass.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(LayoutElement)

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
    type.Field("layoutPriority", &LayoutElement::layoutPriority);
}

float LayoutElement::LayoutValue(int axis, LayoutSize kind) const {
    const bool x = axis == 0;
    switch (kind) {
        case LayoutSize::Min: return x ? minWidth : minHeight;
        case LayoutSize::Preferred: return x ? preferredWidth : preferredHeight;
        case LayoutSize::Flexible: return x ? flexibleWidth : flexibleHeight;
    }
    // Negative means no opinion, which is also what unset fields hold, so LayoutSizeOf passes over
    // this element.
    return -1;
}

void LayoutElement::SetDirty() {
    // The node's size matters to the group above it, and to a fitter on the node itself.
    if (Node* parent = GetNode().Parent())
        if (RectTransform* rect = RectOf(*parent)) LayoutRebuilder::MarkForRebuild(*rect);
    // When the parent is a layout group both calls climb to the same root, and the queue keeps
    // just one entry. When it is not, this call alone reaches a controller on the node itself.
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

void LayoutElement::Set(float& field, float value) {
    // Setting the same value again, as code running each frame may do, costs no layout pass.
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout) return;
    ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight, value); }

}  // namespace Engine
