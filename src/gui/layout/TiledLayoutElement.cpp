/*
 * Replaces only the minimum width of a layout element; other layout values come from the base
 * class.
 */
#include "gui/layout/TiledLayoutElement.h"

#include <cmath>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(TiledLayoutElement)

void TiledLayoutElement::Describe(Engine::Type<TiledLayoutElement>& type) {
    type.Field("parent", &TiledLayoutElement::parent);
    type.Field("tileSize", &TiledLayoutElement::tileSize);
    type.Field("totalSiblingSize", &TiledLayoutElement::totalSiblingSize);
}

float TiledLayoutElement::minWidth() const {
    // An element that cannot stretch keeps the base minimum, and a tile size of 0 never reaches
    // the division.
    if (FlexibleWidth() <= 0 || tileSize <= 0) return Engine::LayoutElement::LayoutValue(0, Engine::LayoutSize::Min);
    float width = parent ? parent->Size().x : 0;
    if (width > 0)
        lastKnownSize = width;
    else
        width = lastKnownSize;
    // A parent of 200 with 30 for siblings leaves 170; at 30 a tile that is 5.67, so 6 tiles or
    // 180.
    return tileSize * std::ceil((width - totalSiblingSize) / tileSize);
}

float TiledLayoutElement::LayoutValue(int axis, Engine::LayoutSize kind) const {
    if (axis == 0 && kind == Engine::LayoutSize::Min) return minWidth();
    return Engine::LayoutElement::LayoutValue(axis, kind);
}

}  // namespace Dravik
