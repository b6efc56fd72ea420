#pragma once
// A layout element whose minimum width is a whole number of tiles.
#include "base/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Dravik {

/// A flexible element whose minimum width is the free width of `parent`, after its siblings, rounded up to whole
/// tiles. While `parent` reports no width the last positive one is used.
class TiledLayoutElement : public Engine::LayoutElement {
    DESCRIBED(TiledLayoutElement, Engine::LayoutElement)

public:
    float minWidth() const;
    float LayoutValue(int axis, Engine::LayoutSize kind) const override;

private:
    Engine::Ref<Engine::RectTransform> parent;
    float tileSize = 30;
    float totalSiblingSize = 30;
    mutable float lastKnownSize = 0;
};

}  // namespace Dravik
