/*
 * Packs rectangles by tracking only the upper edge of what is placed, as spans ordered by x that
 * cover the page width without gaps or overlaps. Insert and Grow both preserve that order and
 * coverage. Space enclosed beneath a placed rectangle is not used again.
 */
#include "engine/text/RectPacker.h"

#include <algorithm>

namespace Engine {

RectPacker::RectPacker(int width, int height) : pageWidth(width), pageHeight(height) {
    skyline.push_back({0, 0, width});
}

// Height at which a rectangle starting at span `first` rests on the skyline, or nothing when it pokes out.
std::optional<int> RectPacker::RestingHeight(size_t first, int width) const {
    const int x = skyline[first].x;
    if (x + width > pageWidth) return std::nullopt;
    int y = 0;
    for (size_t i = first; i < skyline.size() && skyline[i].x < x + width; ++i) y = std::max(y, skyline[i].y);
    return y;
}

std::optional<IVec2> RectPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    size_t best = skyline.size();
    int bestY = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
        const std::optional<int> y = RestingHeight(i, width);
        // The strict comparison keeps the leftmost of equally low places.
        if (y && *y + height <= pageHeight && (best == skyline.size() || *y < bestY)) {
            best = i;
            bestY = *y;
        }
    }
    if (best == skyline.size()) return std::nullopt;

    const int x = skyline[best].x, right = x + width;
    // Spans under the new rectangle are removed and the last may be trimmed: width 5 at x = 0 over
    // spans of 3 and 4 removes the first and leaves the second at x = 5, 2 wide.
    size_t end = best;
    while (end < skyline.size() && skyline[end].x + skyline[end].width <= right) ++end;
    if (end < skyline.size() && skyline[end].x < right) {
        skyline[end].width -= right - skyline[end].x;
        skyline[end].x = right;
    }
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(best),
                  skyline.begin() + static_cast<std::ptrdiff_t>(end));
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(best), {x, bestY + height, width});
    return IVec2(x, bestY);
}

void RectPacker::Grow(int width, int height) {
    if (width > pageWidth) {
        if (skyline.back().y == 0) {
            skyline.back().width += width - pageWidth;
        } else {
            skyline.push_back({pageWidth, 0, width - pageWidth});
        }
        pageWidth = width;
    }
    pageHeight = std::max(pageHeight, height);
}

}  // namespace Engine
