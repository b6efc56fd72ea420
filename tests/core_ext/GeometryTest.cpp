/*
 * Checks the geometry helpers with numbers that can be worked out by hand: rounding and snapping,
 * points along a path, JSON, fitting rectangles, box overlap and the pointer ray. Bounds are given
 * as centre and size, rectangles as corner and size. Results are compared exactly where floats
 * allow it and within a small tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "core_ext/geometry/ExBounds.h"
#include "core_ext/geometry/ExCamera.h"
#include "core_ext/geometry/ExRect.h"
#include "core_ext/geometry/ExVectors.h"

namespace Dravik {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(ExVectors, RoundsHalfToEvenAndSnapsToTheGrid) {
    EXPECT_EQ(ExVectors::Round({2.5f, 3.5f, -2.5f}), Vec3(2, 4, -2));
    // Zero counts as positive, so the result is never 0 here.
    EXPECT_EQ(ExVectors::Sign({0, -0.1f, 3}), Vec3(1, -1, 1));
    // Rounds to four decimals and limits to the range 0 to 1.
    EXPECT_EQ(ExVectors::RoundClamp({0.123456f, 1.2f}), Vec2(0.1235f, 1));
    EXPECT_EQ(ExVectors::RoundClamp({-0.3f, 0.5f}), Vec2(0, 0.5f));
    // The size picks the grid: 3 snaps to the middle of a cell, 2 to whole numbers with halves
    // going to even, so 4.5 gives 4 and 5.5 gives 6. Size 2.2 acts like 3: 4.2 goes to 4.5, not to
    // 4.
    const std::tuple<float, float, float> snaps[] = {
        {3, 4.2f, 4.5f}, {3, -0.2f, -0.5f}, {2, 4.5f, 4}, {2, 5.5f, 6}, {2.2f, 4.2f, 4.5f},
    };
    for (const auto& [size, from, to] : snaps) {
        // Only the x flag is set, so the 7.3 must pass through unchanged.
        EXPECT_EQ(ExVectors::Snap({from, 7.3f, 0}, {size, 1, 1}, true, false, false), Vec3(to, 7.3f, 0)) << size;
    }
    EXPECT_EQ(ExVectors::CeilXZ({0.2f, 0.2f, -0.2f}), Vec3(1, 0.2f, 0));
    EXPECT_EQ(ExVectors::FlipXZ({1, 2, 3}, true), Vec3(3, 2, 1));
}

TEST(ExVectors, PolylinesAndJson) {
    const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Both legs are 10 long, so three quarters is the whole first leg and half of the second.
    EXPECT_EQ(ExVectors::Lerp(path, 0.75f), Vec3(10, 5, 0));
    EXPECT_EQ(ExVectors::Lerp(path, 1), Vec3(10, 10, 0));
    // Positions before the start are held at the first point; a single point or an empty path
    // needs no leg at all.
    EXPECT_EQ(ExVectors::Lerp(path, -3), Vec3(0, 0, 0));
    EXPECT_EQ(ExVectors::Lerp({{1, 2, 3}}, 0.5f), Vec3(1, 2, 3));
    EXPECT_EQ(ExVectors::Lerp({}, 0.5f), Vec3(0));
    // The missing y reads as 0.
    EXPECT_EQ(ExVectors::DeserializeAsVector3(Engine::JsonObject{{"x", 1}, {"z", 2}}), Vec3(1, 0, 2));
    EXPECT_EQ(ExVectors::DeserializeAsVector3(ExVectors::Serialize({0.1f, -2, 3})), Vec3(0.1f, -2, 3));
    EXPECT_EQ(ExVectors::SerializeXZ({1, 2, 3}).ToJson(), R"({"x":1,"z":3})");
}

TEST(ExVectors, RandomOffsetsStayInTheirRange) {
    Engine::Random::Shared().Seed(7);
    for (int i = 0; i < 200; ++i) {
        // Centre (1, 5, 1) and size (2, 4, 6) span 0 to 2 in x and -2 to 4 in z; with true, y
        // stays at the centre.
        const Vec3 p = ExBounds::GetRandomPoint({{1, 5, 1}, {2, 4, 6}}, true);
        EXPECT_EQ(p.y, 5);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.z >= -2 && p.z <= 4);
    }
}

TEST(ExRect, FitsBoxesIntoParents) {
    using Mode = ExRect::ScaleMode;
    // The scale is the smaller of 300/100 and 300/50, so 3; the height of 150 leaves 75 above and
    // below. As 3 is whole, the pixel-perfect mode agrees.
    ExpectRect(ExRect::FitInRect({0, 0, 300, 300}, {100, 50}, Mode::FitInParent), {0, 75, 300, 150});
    ExpectRect(ExRect::FitInRect({0, 0, 300, 300}, {100, 50}, Mode::FitInParentPixelPerfect), {0, 75, 300, 150});
    ExpectRect(ExRect::FitInRect({0, 0, 130, 300}, {100, 50}, Mode::FitInParent), {0, 117.5f, 130, 65});
    // The plain scale of 1.3 drops to 1, so the box keeps its size and is centred: (130 - 100) / 2
    // = 15.
    ExpectRect(ExRect::FitInRect({0, 0, 130, 300}, {100, 50}, Mode::FitInParentPixelPerfect), {15, 125, 100, 50});
    ExpectRect(ExRect::FitInRect({0, 0, 40, 300}, {100, 50}, Mode::FitInParent), {0, 140, 40, 20});
    // Below 1 the scale becomes one over a whole number: 0.4 is 1/2.5, which goes to 1/3 so that
    // the box still fits.
    ExpectRect(ExRect::FitInRect({0, 0, 40, 300}, {100, 50}, Mode::FitInParentPixelPerfect),
               {20 - 50.0f / 3, 150 - 25.0f / 3, 100.0f / 3, 50.0f / 3});
    ExpectRect(ExRect::FitInRect({10, 10, 100, 100}, {20, 40}, Mode::Original), {50, 40, 20, 40});
    try {
        // A value outside the enum must throw and name the number; getting past this call fails
        // the test.
        ExRect::FitInRect({}, {1, 1}, static_cast<Mode>(7));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown ScaleMode type: 7");
    }
    ExpectRect(ExRect::Padding({0, 0, 10, 10}, 2), {2, 2, 6, 6});
    // Right moves by the width and Down by the height, with y growing downwards.
    ExpectRect(ExRect::Down(ExRect::Right({0, 0, 10, 5})), {10, 5, 10, 5});
}

TEST(ExCollider, IntersectsAndContainsBoxes) {
    const Bounds a{{0, 0, 0}, {2, 2, 2}}, b{{1, 0, 0}, {1, 2, 2}}, c{{2, 0, 0}, {2, 2, 2}}, far{{5, 0, 0}, {1, 1, 1}};
    const auto overlap = ExCollider::GetIntersect(a, b);
    ASSERT_TRUE(overlap);
    // In x, a spans -1 to 1 and b 0.5 to 1.5, which leaves 0.5 to 1: centre 0.75, size 0.5.
    EXPECT_EQ(*overlap, (Bounds{{0.75f, 0, 0}, {0.5f, 2, 2}}));
    const auto touching = ExCollider::GetIntersect(a, c);
    ASSERT_TRUE(touching);
    // Boxes that share just a face still give a result, with zero width; only a real gap gives
    // none.
    EXPECT_EQ(touching->size.x, 0);
    EXPECT_FALSE(ExCollider::GetIntersect(a, far));
    EXPECT_TRUE(ExCollider::IsInside(Bounds{{0, 9, 0}, {1, 30, 1}}, a));  // height is not looked at
    // In x, b reaches 1.5 while a ends at 1.
    EXPECT_FALSE(ExCollider::IsInside(b, a));
    EXPECT_TRUE(ExCollider::IsInside(Vec3(1, 50, -1), a));
    EXPECT_EQ(ExCollider::GetRandomPoint(nullptr, true), Vec3(0));
}

TEST(ExCamera, PointerRayStartsOnTheFarPlaneAndPointsBack) {
    Engine::Camera camera;
    camera.SetScreenSize({100, 100});
    camera.SetPosition({0, 0, -10});
    camera.SetOrthographic(0.05f, 0.1f, 100);
    ExCamera::MouseRay(camera);
    // MouseRay changes the camera it is given, and the ray below is taken with the new size.
    EXPECT_EQ(camera.OrthographicHalfHeight(), 3);
    const Engine::Ray ray = ExCamera::ViewportPointToRayEx(camera, {0.5f, 0.5f, 0});
    // The direction opposes the view, and at the centre of the view the origin lies a full far
    // distance of 100 from the eye.
    EXPECT_NEAR(glm::dot(ray.direction, camera.Forward()), -1, 1e-5f);
    EXPECT_NEAR(glm::distance(ray.origin, camera.EyePosition()), 100, 1e-2f);
}

}  // namespace
}  // namespace Dravik
