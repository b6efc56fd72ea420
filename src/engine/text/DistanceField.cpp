/*
 * Collects a glyph outline as straight segments, then rasterises them into a byte field of signed
 * distances. The drawing calls append to `segments` through a moving pen, and flatten curves on
 * the way. `Render` closes the last contour, sizes the field, and combines two results per texel:
 * a sign from the winding of all segments, and a distance from the boundary pieces alone. The
 * boundary must therefore be found before distances are filled. Segments survive a render, so
 * `Clear` has to come before the next glyph.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Curves are flattened until no chord strays further than this from the curve, in texels.
constexpr double kFlatness = 0.02;
constexpr int kMaxCurveSteps = 64;

double Cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

// A quadratic cut into n equal parameter steps strays from its chords by at most |p0 - 2c + p1| /
// (4n²); this solves that for n. A second difference of 3 gives sqrt(37.5), so 7 steps, and a
// straight curve gives 1. At the cap of 64 steps the flatness is no longer guaranteed.
int CurveSteps(double secondDifference) {
    const double steps = std::ceil(std::sqrt(secondDifference / (4 * kFlatness)));
    return std::clamp(static_cast<int>(steps), 1, kMaxCurveSteps);
}

// Parameter along `a`-`b` where it properly crosses `c`-`d`, if it does.
bool Crossing(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 d, double& t) {
    const glm::dvec2 r = b - a, s = d - c;
    const double denominator = Cross(r, s);
    if (std::abs(denominator) < 1e-12) return false;
    t = Cross(c - a, s) / denominator;
    const double u = Cross(c - a, r) / denominator;
    // The crossing must lie strictly inside `a`-`b`, since a split at its ends would cut nothing,
    // but `c`-`d` may merely touch with an end.
    constexpr double kEnds = 1e-9;
    return t > kEnds && t < 1 - kEnds && u >= -kEnds && u <= 1 + kEnds;
}

// Needs `a` and `b` to differ, because the squared length is a divisor.
double SquaredDistanceToSegment(glm::dvec2 p, glm::dvec2 a, glm::dvec2 b) {
    const glm::dvec2 ab = b - a;
    const double t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0, 1.0);
    const glm::dvec2 nearest = a + ab * t - p;
    return glm::dot(nearest, nearest);
}

}  // namespace

// Dropping `contourOpen` keeps the next `MoveTo` from adding a closing edge for the discarded
// contour.
void DistanceField::Clear() {
    segments.clear();
    contourOpen = false;
    width = height = 0;
    pixels.clear();
}

void DistanceField::MoveTo(Vec2 p) {
    CloseContour();
    contourStart = pen = p;
    contourOpen = true;
}

void DistanceField::LineTo(Vec2 p) {
    AddSegment(pen, p);
    pen = p;
}

void DistanceField::QuadTo(Vec2 control, Vec2 p) {
    const glm::dvec2 p0 = pen, c = control, p1 = p;
    // `p0` is a copy because `pen` moves inside the loop. The last step takes `p1` itself, so
    // rounding can't leave a tiny gap when the contour closes.
    const int steps = CurveSteps(glm::length(p0 - 2.0 * c + p1));
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, s = 1 - t;
        const glm::dvec2 next = i == steps ? p1 : s * s * p0 + 2 * s * t * c + t * t * p1;
        AddSegment(pen, next);
        pen = next;
    }
}

void DistanceField::CubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    const glm::dvec2 p0 = pen, c1 = control1, c2 = control2, p1 = p;
    const double bend = std::max(glm::length(p0 - 2.0 * c1 + c2), glm::length(c1 - 2.0 * c2 + p1));
    // A cubic's second derivative is at most 6 * `bend`, against twice the second difference for a
    // quadratic, hence the factor 3.
    const int steps = CurveSteps(3 * bend);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, s = 1 - t;
        const glm::dvec2 next =
            i == steps ? p1 : s * s * s * p0 + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * p1;
        AddSegment(pen, next);
        pen = next;
    }
}

// Only `MoveTo` opens a contour, so a contour must begin with it to get its closing edge. Calling
// this again adds nothing.
void DistanceField::CloseContour() {
    if (contourOpen && pen != contourStart) AddSegment(pen, contourStart);
    pen = contourStart;
    contourOpen = false;
}

void DistanceField::AddSegment(glm::dvec2 a, glm::dvec2 b) {
    // Zero-length segments stay out because later steps divide by segment length.
    if (a != b) segments.push_back({a, b});
}

void DistanceField::Render(int spread) {
    CloseContour();
    pixels.clear();
    width = height = 0;
    if (segments.empty()) return;

    glm::dvec2 low = segments.front().a, high = low;
    for (const Segment& s : segments) {
        low = glm::min(low, glm::min(s.a, s.b));
        high = glm::max(high, glm::max(s.a, s.b));
    }
    // Bounds snap outwards to whole texels: x from 1.3 to 6.2 with spread 4 gives origin -3 and
    // width 14.
    origin = IVec2(static_cast<int>(std::floor(low.x)) - spread, static_cast<int>(std::floor(low.y)) - spread);
    width = static_cast<int>(std::ceil(high.x)) + spread - origin.x;
    height = static_cast<int>(std::ceil(high.y)) + spread - origin.y;

    KeepBoundaryPieces();
    FillSigns();
    FillDistances(spread);

    pixels.resize(static_cast<size_t>(width) * height);
    // `spread` must be above zero. With spread 4, a centre 2 texels inside gives 0.75 and is
    // stored as 191, while one on an edge gives 128.
    const double scale = 0.5 / spread;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const double d = std::sqrt(static_cast<double>(distances[i])) * (inside[i] ? 1 : -1);
        pixels[i] = static_cast<uint8_t>(std::lround(std::clamp(0.5 + d * scale, 0.0, 1.0) * 255));
    }
}

// Splits every segment where another crosses it and keeps the pieces that have filled space on one side only.
void DistanceField::KeepBoundaryPieces() {
    boundary.clear();
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const glm::dvec2 sLow = glm::min(s.a, s.b), sHigh = glm::max(s.a, s.b);
        splits.clear();
        splits.push_back(0);
        for (size_t j = 0; j < segments.size(); ++j) {
            const Segment& o = segments[j];
            if (j == i || glm::any(glm::lessThan(glm::max(o.a, o.b), sLow)) ||
                glm::any(glm::greaterThan(glm::min(o.a, o.b), sHigh)))
                continue;
            double t = 0;
            if (Crossing(s.a, s.b, o.a, o.b, t)) splits.push_back(t);
        }
        splits.push_back(1);
        std::sort(splits.begin(), splits.end());
        const glm::dvec2 along = s.b - s.a;
        // A step of 1e-5 texels to either side samples the winding next to the piece. Where two
        // contours of the same direction overlap, an edge inside the other sees 1 and 2 and is
        // dropped; an outer edge sees 0 and 1 and stays.
        const glm::dvec2 normal = glm::dvec2(-along.y, along.x) * (1e-5 / glm::length(along));
        for (size_t k = 0; k + 1 < splits.size(); ++k) {
            // Several segments through one point yield equal splits, whose empty pieces would have
            // no length to divide by later.
            if (splits[k + 1] - splits[k] < 1e-9) continue;
            const glm::dvec2 a = s.a + along * splits[k], b = s.a + along * splits[k + 1];
            const glm::dvec2 middle = (a + b) * 0.5;
            if ((Winding(middle + normal) != 0) != (Winding(middle - normal) != 0)) boundary.push_back({a, b});
        }
    }
}

// Counts edges hit by a ray from `p` towards +x, upward ones as +1 and downward ones as -1. Each
// edge includes its lower end but not its upper, so a vertex level with `p` isn't counted twice
// and horizontal edges never count.
int DistanceField::Winding(glm::dvec2 p) const {
    int winding = 0;
    for (const Segment& s : segments) {
        const double side = Cross(s.b - s.a, p - s.a);
        if (s.a.y <= p.y) {
            if (s.b.y > p.y && side > 0) ++winding;
        } else if (s.b.y <= p.y && side < 0) {
            --winding;
        }
    }
    return winding;
}

// Marks the texels whose centres have non-zero winding, one row at a time.
void DistanceField::FillSigns() {
    inside.assign(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
        const double y = origin.y + row + 0.5;
        crossings.clear();
        for (const Segment& s : segments) {
            const bool up = s.a.y <= y && s.b.y > y;
            const bool down = s.b.y <= y && s.a.y > y;
            if (!up && !down) continue;
            // The divisor can't be zero, since an edge that passes the up or down test has ends at
            // different heights.
            const double x = s.a.x + (y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
            crossings.emplace_back(x, up ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        size_t next = 0;
        for (int column = 0; column < width; ++column) {
            // Centres move right along the row, so `next` never goes back. This sums crossings to
            // the left, where `Winding` looks right; for closed contours the two differ only in
            // sign, which the non-zero test ignores.
            const double x = origin.x + column + 0.5;
            while (next < crossings.size() && crossings[next].first < x) winding += crossings[next++].second;
            inside[static_cast<size_t>(row) * width + column] = winding != 0;
        }
    }
}

// Squared distance from each texel centre to the nearest boundary piece; texels beyond the spread keep its square.
void DistanceField::FillDistances(int spread) {
    const double limit = static_cast<double>(spread) * spread;
    distances.assign(static_cast<size_t>(width) * height, static_cast<float>(limit));
    for (const Segment& s : boundary) {
        // Column c has its centre at c + 0.5, so subtracting 0.5 turns positions into indices. A
        // piece from 2 to 5 with spread 4 covers -2.5 to 8.5, which rounds outwards and clamps to
        // columns 0 to 9 at most.
        const glm::dvec2 low = glm::min(s.a, s.b) - glm::dvec2(origin) - static_cast<double>(spread) - 0.5;
        const glm::dvec2 high = glm::max(s.a, s.b) - glm::dvec2(origin) + static_cast<double>(spread) - 0.5;
        const int x0 = std::max(0, static_cast<int>(std::floor(low.x))),
                  x1 = std::min(width - 1, static_cast<int>(std::ceil(high.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(low.y))),
                  y1 = std::min(height - 1, static_cast<int>(std::ceil(high.y)));
        for (int row = y0; row <= y1; ++row) {
            for (int column = x0; column <= x1; ++column) {
                const glm::dvec2 centre(origin.x + column + 0.5, origin.y + row + 0.5);
                float& d = distances[static_cast<size_t>(row) * width + column];
                d = std::min(d, static_cast<float>(SquaredDistanceToSegment(centre, s.a, s.b)));
            }
        }
    }
}

}  // namespace Engine
