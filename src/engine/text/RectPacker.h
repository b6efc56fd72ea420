#pragma once
#include "base/Math.h"

#include <optional>
#include <vector>

namespace Engine {

/// Places rectangles on a page that can grow, each at the lowest free spot along a skyline. When a rectangle does
/// not fit, Insert returns nothing and changes nothing; the caller may grow the page and try again.
class RectPacker {
public:
    RectPacker(int width, int height);

    /// Lower left corner of a free `width` x `height` area, now taken.
    std::optional<IVec2> Insert(int width, int height);
    /// Enlarges the page; what was placed stays where it is.
    void Grow(int width, int height);

    int Width() const { return pageWidth; }
    int Height() const { return pageHeight; }

private:
    struct Span {
        int x, y, width;
    };

    std::optional<int> RestingHeight(size_t first, int width) const;

    std::vector<Span> skyline;
    int pageWidth, pageHeight;
};

}  // namespace Engine
