/*
 * Marks a node as a clipping rectangle; the only work here is telling the canvas that the
 * hierarchy changed when the mask is switched on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "base/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(RectMask2D)

void RectMask2D::Describe(Type<RectMask2D>&) {}

void RectMask2D::OnCreate() {
    if (!GetComponent<RectTransform>())
        throw std::runtime_error(fmt::format("RectMask2D on {} needs a RectTransform", GetNode().Path()));
}

void RectMask2D::OnEnable() { Canvas::MarkHierarchyChanged(GetNode()); }

void RectMask2D::OnDisable() { Canvas::MarkHierarchyChanged(GetNode()); }

}  // namespace Engine
