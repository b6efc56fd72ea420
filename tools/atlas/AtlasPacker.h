#pragma once
#include "atlas/Image.h"

#include <optional>
#include <vector>

namespace Engine::AtlasTool {

/// Where each picture went and how large the atlas became.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> rects;  // the pictures themselves, padding excluded, in the order given
};

/// Packs pictures with stb_rect_pack into the smallest power-of-two atlas (square or twice as wide) up to maxSide,
/// keeping `padding` clear pixels around each. Returns nothing when they do not fit.
std::optional<Packing> PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide);

}  // namespace Engine::AtlasTool
