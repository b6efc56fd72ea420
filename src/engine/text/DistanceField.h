#pragma once
#include "base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Turns one glyph outline into a single-channel signed distance field. Contours may overlap (fonts made from
/// variable masters often do): only edges between filled and empty space count, filled meaning non-zero winding.
/// Coordinates are in field texels, y up; an outline with no area gives an empty field.
class DistanceField {
public:
    void Clear();
    void MoveTo(Vec2 p);
    void LineTo(Vec2 p);
    void QuadTo(Vec2 control, Vec2 p);
    void CubicTo(Vec2 control1, Vec2 control2, Vec2 p);

    /// Computes the field over the outline's bounds grown by `spread` texels. A texel holds 255 * (0.5 + d / (2 *
    /// spread)), clamped, where d is the distance from its centre to the nearest edge, positive inside.
    void Render(int spread);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Position of the lower left texel's corner in outline coordinates.
    IVec2 Origin() const { return origin; }
    /// Rows from the bottom up, `Width()` bytes each.
    const std::vector<uint8_t>& Pixels() const { return pixels; }

private:
    struct Segment {
        glm::dvec2 a, b;
    };

    void CloseContour();
    void AddSegment(glm::dvec2 a, glm::dvec2 b);
    void KeepBoundaryPieces();
    int Winding(glm::dvec2 p) const;
    void FillSigns();
    void FillDistances(int spread);

    std::vector<Segment> segments;
    std::vector<Segment> boundary;
    std::vector<double> splits;
    std::vector<float> distances;
    std::vector<uint8_t> inside;
    std::vector<std::pair<double, int>> crossings;
    std::vector<uint8_t> pixels;
    glm::dvec2 contourStart{0, 0}, pen{0, 0};
    bool contourOpen = false;
    int width = 0, height = 0;
    IVec2 origin{0, 0};
};

}  // namespace Engine
