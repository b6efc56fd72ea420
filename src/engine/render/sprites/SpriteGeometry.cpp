#include "engine/render/sprites/SpriteGeometry.h"

#include "base/Describe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

// How content names the shapes, for every component that draws sprites.
DESCRIBE_ENUM(ImageType, {"Simple", int64_t(ImageType::Simple)}, {"Sliced", int64_t(ImageType::Sliced)},
              {"Tiled", int64_t(ImageType::Tiled)}, {"Filled", int64_t(ImageType::Filled)})
DESCRIBE_ENUM(FillMethod, {"Horizontal", int64_t(FillMethod::Horizontal)}, {"Vertical", int64_t(FillMethod::Vertical)},
              {"Radial360", int64_t(FillMethod::Radial360)})

namespace {

constexpr int kMaxTilesPerSide = 256;

struct Emitter {
    const Mat4& transform;
    uint32_t color;
    std::vector<Vertex>& out;
    uint32_t quads = 0;

    void Corner(Vec2 p, Vec2 uv) {
        const Vec4 world = transform * Vec4(p, 0, 1);
        out.push_back({world.x, world.y, world.z, uv.x, uv.y, color});
    }
    void Quad(const Vec2 (&p)[4], const Vec2 (&uv)[4]) {
        for (int i = 0; i < 4; ++i) Corner(p[i], uv[i]);
        ++quads;
    }
    void Cell(Vec2 pMin, Vec2 pMax, Vec2 uvMin, Vec2 uvMax) {
        if (pMax.x - pMin.x <= 0 || pMax.y - pMin.y <= 0) return;
        const Vec2 p[4] = {pMin, {pMax.x, pMin.y}, pMax, {pMin.x, pMax.y}};
        const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
        Quad(p, uv);
    }
};

// A convex polygon in the sprite's normalised original picture, 0 to 1 on both axes.
struct Polygon {
    std::array<Vec2, 16> points;
    int count = 0;
};

Polygon ClipAxis(const Polygon& in, int axis, float bound, bool keepAbove) {
    Polygon out;
    auto inside = [&](Vec2 p) { return keepAbove ? p[axis] >= bound : p[axis] <= bound; };
    for (int i = 0; i < in.count; ++i) {
        const Vec2 a = in.points[static_cast<size_t>(i)];
        const Vec2 b = in.points[static_cast<size_t>((i + 1) % in.count)];
        if (inside(a) && out.count < 16) out.points[static_cast<size_t>(out.count++)] = a;
        if (inside(a) != inside(b) && out.count < 16) {
            const float t = (bound - a[axis]) / (b[axis] - a[axis]);
            out.points[static_cast<size_t>(out.count++)] = a + (b - a) * t;
        }
    }
    return out;
}

Polygon ClipToRect(Polygon polygon, Vec2 min, Vec2 max) {
    polygon = ClipAxis(polygon, 0, min.x, true);
    polygon = ClipAxis(polygon, 0, max.x, false);
    polygon = ClipAxis(polygon, 1, min.y, true);
    return ClipAxis(polygon, 1, max.y, false);
}

// Maps normalised picture points to the rectangle and to the packed texels, and emits only what the trim kept.
struct PictureMapper {
    const Sprite& sprite;
    const Rect& rect;
    Emitter& emit;
    Vec2 visibleMin, visibleMax;

    PictureMapper(const Sprite& s, const Rect& r, Emitter& e) : sprite(s), rect(r), emit(e) {
        const Vec2 original = glm::max(s.originalSize, Vec2(1e-6f));
        visibleMin = s.trimOffset / original;
        visibleMax = (s.trimOffset + s.rect.Size()) / original;
    }
    Vec2 Position(Vec2 n) const { return rect.Min() + n * rect.Size(); }
    Vec2 Uv(Vec2 n) const {
        const Vec2 packed = (n * sprite.originalSize - sprite.trimOffset) / glm::max(sprite.rect.Size(), Vec2(1e-6f));
        return sprite.uvMin + packed * (sprite.uvMax - sprite.uvMin);
    }
    // An axis-aligned box keeps the corner order bottom left, bottom right, top right, top left.
    void EmitBox(Vec2 min, Vec2 max) {
        min = glm::max(min, visibleMin);
        max = glm::min(max, visibleMax);
        if (max.x <= min.x || max.y <= min.y) return;
        const Vec2 n[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        const Vec2 p[4] = {Position(n[0]), Position(n[1]), Position(n[2]), Position(n[3])};
        const Vec2 uv[4] = {Uv(n[0]), Uv(n[1]), Uv(n[2]), Uv(n[3])};
        emit.Quad(p, uv);
    }
    // A convex polygon as a fan, two triangles to a quad (an odd one out repeats its last corner).
    void Emit(const Polygon& shape) {
        const Polygon polygon = ClipToRect(shape, visibleMin, visibleMax);
        for (int i = 1; i + 1 < polygon.count; i += 2) {
            const Vec2 n[4] = {polygon.points[0], polygon.points[static_cast<size_t>(i)],
                               polygon.points[static_cast<size_t>(i + 1)],
                               polygon.points[static_cast<size_t>(std::min(i + 2, polygon.count - 1))]};
            const Vec2 p[4] = {Position(n[0]), Position(n[1]), Position(n[2]), Position(n[3])};
            const Vec2 uv[4] = {Uv(n[0]), Uv(n[1]), Uv(n[2]), Uv(n[3])};
            emit.Quad(p, uv);
        }
    }
};

// The point where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the unit square.
Vec2 SquareEdge(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

void EmitRadial(PictureMapper& mapper, int origin, float amount, bool clockwise) {
    constexpr float kEighth = 0.785398163f;
    // Bottom starts along -y, right along +x, top along +y, left along -x.
    constexpr float kOriginAngle[4] = {-1.57079633f, 0.0f, 1.57079633f, 3.14159265f};
    const float from = kOriginAngle[((origin % 4) + 4) % 4];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 8 * kEighth;
    // Octant edges fall on multiples of 45 degrees from every origin, so each piece is an exact triangle.
    for (float done = 0; done < sweep - 1e-6f; done += kEighth) {
        Polygon triangle;
        triangle.points[0] = Vec2(0.5f);
        triangle.points[1] = SquareEdge(from + direction * done);
        triangle.points[2] = SquareEdge(from + direction * std::min(done + kEighth, sweep));
        triangle.count = 3;
        mapper.Emit(triangle);
    }
}

void EmitFilled(PictureMapper& mapper, const SpriteShape& shape) {
    const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (!(amount > 0)) return;
    switch (shape.fillMethod) {
        case FillMethod::Horizontal:
            shape.fillOrigin == 1 ? mapper.EmitBox({1 - amount, 0}, {1, 1}) : mapper.EmitBox({0, 0}, {amount, 1});
            break;
        case FillMethod::Vertical:
            shape.fillOrigin == 1 ? mapper.EmitBox({0, 1 - amount}, {1, 1}) : mapper.EmitBox({0, 0}, {1, amount});
            break;
        case FillMethod::Radial360:
            if (amount >= 1)
                mapper.EmitBox({0, 0}, {1, 1});
            else
                EmitRadial(mapper, shape.fillOrigin, amount, shape.fillClockwise);
            break;
    }
}

// One axis of a sliced or tiled sprite: its cells in local units with their texture coordinates.
struct Axis {
    struct Cell {
        float from, to, uvFrom, uvTo;
        bool middle;
    };
    std::array<Cell, kMaxTilesPerSide + 3> cells{};
    int count = 0;

    void Add(float from, float to, float uvFrom, float uvTo, bool middle) {
        if (to - from > 0 && count < static_cast<int>(cells.size()))
            cells[static_cast<size_t>(count++)] = {from, to, uvFrom, uvTo, middle};
    }
};

Axis BuildAxis(float start, float length, float pixels, float borderLow, float borderHigh, float uvLow, float uvHigh,
               float scale, bool tiled) {
    Axis axis;
    float low = borderLow * scale, high = borderHigh * scale;
    if (low + high > length && low + high > 0) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    const float uvPerPixel = (uvHigh - uvLow) / std::max(pixels, 1e-6f);
    const float uvMiddleLow = uvLow + borderLow * uvPerPixel, uvMiddleHigh = uvHigh - borderHigh * uvPerPixel;
    const float middleStart = start + low, middleLength = length - low - high;
    axis.Add(start, middleStart, uvLow, uvMiddleLow, false);
    float tile = (pixels - borderLow - borderHigh) * scale;
    if (tiled && tile > 0) {
        tile = std::max(tile, middleLength / kMaxTilesPerSide);
        for (float at = 0; at < middleLength - 1e-5f; at += tile) {
            const float step = std::min(tile, middleLength - at);
            axis.Add(middleStart + at, middleStart + at + step, uvMiddleLow,
                     uvMiddleLow + (uvMiddleHigh - uvMiddleLow) * (step / tile), true);
        }
    } else if (const float middlePixels = pixels - borderLow - borderHigh;
               scale > 0 && middlePixels * scale > middleLength) {
        // A middle squeezed below its pixels takes only as many of its central texels as it has room for. Packed
        // tighter than the borders, it would make the sampler pick a coarser mip level, one that blurs the
        // picture's clear margin into the fill: a thin line of the fill beside a low button.
        const float uvCentre = (uvMiddleLow + uvMiddleHigh) / 2;
        const float uvHalf = middleLength / scale / 2 * uvPerPixel;
        axis.Add(middleStart, middleStart + middleLength, uvCentre - uvHalf, uvCentre + uvHalf, true);
    } else {
        axis.Add(middleStart, middleStart + middleLength, uvMiddleLow, uvMiddleHigh, true);
    }
    axis.Add(start + length - high, start + length, uvMiddleHigh, uvHigh, false);
    return axis;
}

void EmitGrid(Emitter& emit, const Sprite& sprite, const SpriteShape& shape, const Rect& rect, bool tiled) {
    const Vec4& border = sprite.border;
    const Axis x = BuildAxis(rect.x, rect.width, sprite.rect.width, border.x, border.z, sprite.uvMin.x, sprite.uvMax.x,
                             shape.pixelScale, tiled);
    const Axis y = BuildAxis(rect.y, rect.height, sprite.rect.height, border.y, border.w, sprite.uvMin.y,
                             sprite.uvMax.y, shape.pixelScale, tiled);
    for (int j = 0; j < y.count; ++j) {
        const Axis::Cell& row = y.cells[static_cast<size_t>(j)];
        for (int i = 0; i < x.count; ++i) {
            const Axis::Cell& column = x.cells[static_cast<size_t>(i)];
            if (!shape.fillCenter && column.middle && row.middle) continue;
            emit.Cell({column.from, row.from}, {column.to, row.to}, {column.uvFrom, row.uvFrom},
                      {column.uvTo, row.uvTo});
        }
    }
}

}  // namespace

uint32_t BuildSpriteQuads(const Sprite& sprite, const SpriteShape& shape, const Rect& rect, const Mat4& transform,
                          const Color& color, std::vector<Vertex>& out) {
    Emitter emit{transform, color.PackPremultiplied(), out};
    switch (shape.type) {
        case ImageType::Simple: {
            PictureMapper mapper(sprite, rect, emit);
            mapper.EmitBox({0, 0}, {1, 1});
            break;
        }
        case ImageType::Filled: {
            PictureMapper mapper(sprite, rect, emit);
            EmitFilled(mapper, shape);
            break;
        }
        case ImageType::Sliced: EmitGrid(emit, sprite, shape, rect, false); break;
        case ImageType::Tiled: EmitGrid(emit, sprite, shape, rect, true); break;
    }
    return emit.quads;
}

}  // namespace Engine
