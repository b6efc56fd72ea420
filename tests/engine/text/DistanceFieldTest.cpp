/*
 * Draws simple outlines into a DistanceField, renders them and compares single texels with
 * distances worked out by hand. The helpers turn a point in outline coordinates into a texel and
 * its byte back into a signed distance, so the tests can speak in outline units. An outline has to
 * be complete before Render, and the texels are read only after it.
 */
#include "engine/text/DistanceField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Distances are stored up to 8 units either way, and the field reaches 8 texels past the outline
// on each side.
constexpr int kSpread = 8;

// The two orders differ only in their winding. The edge back to the starting corner is not drawn
// here, so the field has to close the contour itself.
void Box(DistanceField& field, Vec2 low, Vec2 high, bool clockwise = false) {
    field.MoveTo(low);
    if (clockwise) {
        field.LineTo({low.x, high.y});
        field.LineTo(high);
        field.LineTo({high.x, low.y});
    } else {
        field.LineTo({high.x, low.y});
        field.LineTo(high);
        field.LineTo({low.x, high.y});
    }
}

// Signed distance, positive inside, stored for the texel whose centre is `p` (outline coordinates).
float DistanceAt(const DistanceField& field, Vec2 p) {
    // Texels are one unit wide and the field starts at Origin, so x = -3.5 with an origin of -8
    // gives -4 + 8 = column 4.
    const int column = static_cast<int>(std::floor(p.x)) - field.Origin().x;
    const int row = static_cast<int>(std::floor(p.y)) - field.Origin().y;
    EXPECT_TRUE(column >= 0 && row >= 0 && column < field.Width() && row < field.Height()) << p.x << "," << p.y;
    const uint8_t value = field.Pixels()[static_cast<size_t>(row) * field.Width() + column];
    // Byte 0 stands for -8 and 255 for +8. A distance of 4.5 is stored as 199 and comes back as
    // about 4.49; one step of the byte is about 0.06, which the tolerance of 0.1 covers.
    return (value / 255.0f - 0.5f) * 2 * kSpread;
}

struct Probe {
    Vec2 at;
    float distance;
};

void ExpectDistances(const DistanceField& field, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes)
        EXPECT_NEAR(DistanceAt(field, probe.at), probe.distance, 0.1f) << "at " << probe.at.x << "," << probe.at.y;
}

}  // namespace

TEST(DistanceField, MeasuresDistancesToTheEdgesOfABox) {
    DistanceField field;
    Box(field, {0, 0}, {20, 10});
    field.Render(kSpread);
    EXPECT_EQ(field.Origin(), IVec2(-kSpread, -kSpread));
    EXPECT_EQ(field.Width(), 20 + 2 * kSpread);
    EXPECT_EQ(field.Height(), 10 + 2 * kSpread);
    // The nearest edge to the first point is y = 10, 4.5 away. The fourth point lies past the
    // corner (20, 10), so its distance is the diagonal to it, and the last is over 10 from its
    // corner and is held at -8.
    ExpectDistances(field, {{{10.5f, 5.5f}, 4.5f},
                            {{2.5f, 5.5f}, 2.5f},
                            {{-3.5f, 5.5f}, -3.5f},
                            {{23.5f, 13.5f}, -std::hypot(3.5f, 3.5f)},
                            {{-7.5f, -7.5f}, -kSpread}});
}

// Where one contour overlaps another, its hidden edges must leave no seam inside the filled shape.
TEST(DistanceField, IgnoresEdgesHiddenByOverlappingContours) {
    for (bool clockwise : {false, true}) {
        DistanceField field;
        Box(field, {0, 0}, {20, 20}, clockwise);
        Box(field, {10, 4}, {36, 16}, clockwise);
        field.Render(kSpread);
        // The first point is only 0.5 from the second box's left edge, but that edge lies inside
        // the first box and must not count. The second point lies just as close to the hidden part
        // of x = 20, yet its distance is 5.5, to y = 16.
        ExpectDistances(field, {{{10.5f, 10.5f}, kSpread},
                                {{20.5f, 10.5f}, 5.5f},
                                {{18.5f, 18.5f}, 1.5f},
                                {{22.5f, 18.5f}, -2.5f},
                                {{30.5f, 10.5f}, 5.5f}});
    }
}

TEST(DistanceField, TreatsAnOppositeContourAsAHole) {
    DistanceField field;
    Box(field, {0, 0}, {30, 30});
    Box(field, {10, 10}, {20, 20}, true);
    field.Render(kSpread);
    // The middle of the inner box counts as outside, 4.5 from its nearest edge. The point at x =
    // 5.5 is in the ring, 4.5 from the hole.
    ExpectDistances(field, {{{15.5f, 15.5f}, -4.5f}, {{5.5f, 15.5f}, 4.5f}, {{12.5f, 15.5f}, -2.5f}});
}

TEST(DistanceField, FollowsCurves) {
    // A circle of radius 12 from four cubic quarter arcs.
    constexpr float r = 12, k = 0.5523f * r;
    DistanceField field;
    field.MoveTo({r, 0});
    field.CubicTo({r, k}, {k, r}, {0, r});
    field.CubicTo({-k, r}, {-r, k}, {-r, 0});
    field.CubicTo({-r, -k}, {-k, -r}, {0, -r});
    field.CubicTo({k, -r}, {r, -k}, {r, 0});
    field.Render(kSpread);
    for (float angle = 0; angle < 6.28f; angle += 0.4f) {
        for (float radius : {6.0f, 10.0f, 13.0f, 17.0f}) {
            // A texel holds the distance at its centre, so the point is moved there and the
            // expected value is taken from the moved point. Angle 0 and radius 10 give (10.5,
            // 0.5), which is about 1.49 inside the circle.
            const Vec2 centre(std::floor(radius * std::cos(angle)) + 0.5f, std::floor(radius * std::sin(angle)) + 0.5f);
            const float expected = std::clamp(r - glm::length(centre), -1.0f * kSpread, 1.0f * kSpread);
            EXPECT_NEAR(DistanceAt(field, centre), expected, 0.1f) << centre.x << "," << centre.y;
        }
    }
}

TEST(DistanceField, GivesAnEmptyFieldForNoOutline) {
    DistanceField field;
    // A start without any line after it makes no outline, so the field must come out with no size
    // and no texels.
    field.MoveTo({3, 3});
    field.Render(kSpread);
    EXPECT_EQ(field.Width(), 0);
    EXPECT_TRUE(field.Pixels().empty());
}
