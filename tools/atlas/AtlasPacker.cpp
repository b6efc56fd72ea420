/*
 * Searches for the smallest atlas that holds a set of padded rectangles. PackRects adds the
 * padding, gets sizes ordered by area from CandidateSizes and lets TryPack attempt each with two
 * heuristics; the first success wins, so the order of candidates decides the result. The winner is
 * then cropped to the space in use.
 */
#include "atlas/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdlib>

namespace Engine::AtlasTool {

namespace {

// Atlas sizes in steps of kStep pixels, smallest area first and, of equal areas, the squarest: the graphics device
// takes any size, and every pixel left empty would still take memory.
constexpr int kStep = 64;
// Sides are rounded up to this after cropping, so that rows stay aligned.
constexpr int kAlign = 4;

// Sizes smaller than the total area are dropped since they cannot work. With maxSide 128 and area
// 5000, 64×64 (4096) goes, leaving 64×128, 128×64 and 128×128.
std::vector<std::pair<int, int>> CandidateSizes(int maxSide, long long area) {
    std::vector<std::pair<int, int>> sizes;
    for (int width = kStep; width <= maxSide; width += kStep)
        for (int height = kStep; height <= maxSide; height += kStep)
            if (static_cast<long long>(width) * height >= area) sizes.emplace_back(width, height);
    // Covers limits that the steps miss: with maxSide 100 and area 5000 the only step size, 64×64,
    // is too small, so 100×100 is tried.
    if (sizes.empty() && static_cast<long long>(maxSide) * maxSide >= area) sizes.emplace_back(maxSide, maxSide);
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        const long long areaA = static_cast<long long>(a.first) * a.second;
        const long long areaB = static_cast<long long>(b.first) * b.second;
        if (areaA != areaB) return areaA < areaB;
        return std::abs(a.first - a.second) < std::abs(b.first - b.second);
    });
    return sizes;
}

// For example, 130 with step 4 gives 133 / 4 = 33, then 132.
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

bool TryPack(std::vector<stbrp_rect>& rects, int width, int height, int heuristic) {
    // One node per pixel of width lets stb_rect_pack work without rounding widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    for (auto& rect : rects) {
        rect.was_packed = 0;
    }
    // The result is 1 only when every rectangle was placed.
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

}  // namespace

std::optional<Packing> PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide) {
    std::vector<stbrp_rect> rects(sizes.size());
    long long area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The id carries the input index, so results land in the caller's order.
        rects[i].id = static_cast<int>(i);
        // Padding counts on both sides: 10×20 with padding 2 is packed as 14×24.
        rects[i].w = sizes[i].first + 2 * padding;
        rects[i].h = sizes[i].second + 2 * padding;
        area += static_cast<long long>(rects[i].w) * rects[i].h;
    }
    for (const auto& [width, height] : CandidateSizes(maxSide, area)) {
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            if (!TryPack(rects, width, height, heuristic)) {
                continue;
            }
            Packing packing{0, 0, std::vector<PixelRect>(sizes.size())};
            for (const auto& rect : rects) {
                const auto i = static_cast<std::size_t>(rect.id);
                packing.rects[i] = {rect.x + padding, rect.y + padding, sizes[i].first, sizes[i].second};
                packing.width = std::max(packing.width, rect.x + rect.w);
                packing.height = std::max(packing.height, rect.y + rect.h);
            }
            // Rounding must not pass the size tried: in a 50-pixel atlas, 49 used would round to
            // 52 and is held at 50.
            packing.width = std::min(RoundUp(packing.width, kAlign), width);
            packing.height = std::min(RoundUp(packing.height, kAlign), height);
            return packing;
        }
    }
    return std::nullopt;
}

}  // namespace Engine::AtlasTool
