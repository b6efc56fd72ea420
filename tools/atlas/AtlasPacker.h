#pragma once
#include "atlas/PixelRect.h"

#include <optional>
#include <vector>

namespace Engine::AtlasTool {

/// Where each picture went and how large the atlas became.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> rects;  // the pictures themselves, padding excluded, in the order given
};

/// Packs pictures with stb_rect_pack into the atlas of least area up to maxSide a side (not bound to powers of two,
/// and cropped to what the pictures use), keeping `padding` clear pixels around each. Returns nothing when they do
/// not fit.
std::optional<Packing> PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide);

}  // namespace Engine::AtlasTool
