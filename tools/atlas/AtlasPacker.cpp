#include "atlas/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Engine::AtlasTool {

namespace {

std::vector<std::pair<int, int>> CandidateSizes(int maxSide) {
    std::vector<std::pair<int, int>> sizes;
    for (int height = 32; height <= maxSide; height *= 2) {
        sizes.emplace_back(height, height);
        if (height * 2 <= maxSide) {
            sizes.emplace_back(height * 2, height);
        }
    }
    return sizes;
}

bool TryPack(std::vector<stbrp_rect>& rects, int width, int height, int heuristic) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    for (auto& rect : rects) {
        rect.was_packed = 0;
    }
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

}  // namespace

std::optional<Packing> PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide) {
    std::vector<stbrp_rect> rects(sizes.size());
    long long area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].first + 2 * padding;
        rects[i].h = sizes[i].second + 2 * padding;
        area += static_cast<long long>(rects[i].w) * rects[i].h;
    }
    for (const auto& [width, height] : CandidateSizes(maxSide)) {
        if (static_cast<long long>(width) * height < area) {
            continue;
        }
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            if (!TryPack(rects, width, height, heuristic)) {
                continue;
            }
            Packing packing{width, height, std::vector<PixelRect>(sizes.size())};
            for (const auto& rect : rects) {
                const auto i = static_cast<std::size_t>(rect.id);
                packing.rects[i] = {rect.x + padding, rect.y + padding, sizes[i].first, sizes[i].second};
            }
            return packing;
        }
    }
    return std::nullopt;
}

}  // namespace Engine::AtlasTool
