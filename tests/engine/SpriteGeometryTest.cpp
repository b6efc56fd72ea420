#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/SpriteGeometry.h"
#include "platform/graphics/Texture.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

class SpriteGeometry : public ::testing::Test {
protected:
    SpriteGeometry() : atlas(Description(), nullptr) {}

    static AtlasDescription Description() {
        AtlasDescription d{"test", {100, 100}, {}};
        Sprite framed{.name = "framed", .rect = {10, 20, 40, 20}, .originalSize = {40, 20}, .border = {4, 2, 4, 2}};
        Sprite trimmed{.name = "trimmed", .rect = {50, 50, 30, 40}, .trimOffset = {2, 3}, .originalSize = {40, 50}};
        d.sprites = {framed, trimmed};
        return d;
    }

    uint32_t Build(const char* name, const SpriteShape& shape, const Rect& rect, const Mat4& transform = Mat4(1)) {
        out.clear();
        return BuildSpriteQuads(*atlas.Find(name), shape, rect, transform, Color{}, out);
    }

    float Area() const {
        float area = 0;
        auto triangle = [](const Vertex& a, const Vertex& b, const Vertex& c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        for (size_t q = 0; q + 3 < out.size(); q += 4)
            area += triangle(out[q], out[q + 1], out[q + 2]) + triangle(out[q + 2], out[q + 3], out[q]);
        return area;
    }

    Atlas atlas;
    std::vector<Vertex> out;
};

TEST_F(SpriteGeometry, SlicedKeepsBordersAndStretchesTheMiddle) {
    ASSERT_EQ(Build("framed", {.type = ImageType::Sliced}, {0, 0, 200, 100}), 9u);
    // The bottom-left corner cell: 4 x 2 units, texels from the packed rect's bottom-left corner.
    EXPECT_FLOAT_EQ(out[2].x, 4);
    EXPECT_FLOAT_EQ(out[2].y, 2);
    EXPECT_FLOAT_EQ(out[0].u, 0.10f);
    EXPECT_FLOAT_EQ(out[0].v, 0.40f);
    EXPECT_FLOAT_EQ(out[2].u, 0.14f);
    EXPECT_FLOAT_EQ(out[2].v, 0.38f);
    EXPECT_FLOAT_EQ(Area(), 200 * 100);
    EXPECT_EQ(Build("framed", {.type = ImageType::Sliced, .fillCenter = false}, {0, 0, 200, 100}), 8u);
    EXPECT_FLOAT_EQ(Area(), 200 * 100 - 192 * 96);
    // Twice the pixel scale doubles the borders; a rectangle thinner than both borders shrinks them to fit.
    Build("framed", {.type = ImageType::Sliced, .pixelScale = 2}, {0, 0, 200, 100});
    EXPECT_FLOAT_EQ(out[2].x, 8);
    Build("framed", {.type = ImageType::Sliced}, {0, 0, 4, 100});
    for (const Vertex& v : out) EXPECT_LE(v.x, 4.0f);
    EXPECT_FLOAT_EQ(Area(), 4 * 100);
}

TEST_F(SpriteGeometry, SqueezedMiddleSamplesNoDenserThanTheBorders) {
    // The framed sprite's middle is 16 pixels high, a hundredth of the atlas each. Squeezed into fewer units it
    // keeps one pixel a unit, taken from its centre, and the whole height is still covered.
    for (float height : {5.0f, 8.0f, 12.0f, 20.0f, 60.0f}) {
        Build("framed", {.type = ImageType::Sliced}, {0, 0, 200, height});
        EXPECT_FLOAT_EQ(Area(), 200 * height) << height;
        for (size_t q = 0; q < out.size(); q += 4) {
            const float units = out[q + 2].y - out[q].y, texels = std::abs(out[q + 2].v - out[q].v) * 100;
            EXPECT_LE(texels, units + 1e-3f) << height << " at y " << out[q].y;
            if (out[q].y == 2 && height < 20) {
                EXPECT_NEAR((out[q].v + out[q + 2].v) / 2, 0.30f, 1e-5f) << height;
            }
        }
    }
}

TEST_F(SpriteGeometry, TiledRepeatsTheMiddleAndCutsTheLastTile) {
    // The middle is 32 x 16 pixels; 100 - 8 units of middle hold 2 whole tiles and 28/32 of a third.
    Build("framed", {.type = ImageType::Tiled}, {0, 0, 100, 20});
    EXPECT_FLOAT_EQ(Area(), 100 * 20);
    float lastRight = 0, lastU = 0;
    for (size_t q = 0; q < out.size(); q += 4)
        if (out[q].y == 2 && out[q + 2].x <= 96 && out[q + 2].x > lastRight)
            lastRight = out[q + 2].x, lastU = out[q + 2].u;
    EXPECT_FLOAT_EQ(lastRight, 96);
    EXPECT_NEAR(lastU, 0.14f + 0.32f * 28 / 32, 1e-5f);
}

TEST_F(SpriteGeometry, TrimmedMarginsAreNotDrawn) {
    ASSERT_EQ(Build("trimmed", {}, {0, 0, 80, 100}), 1u);
    EXPECT_FLOAT_EQ(out[0].x, 4);
    EXPECT_FLOAT_EQ(out[0].y, 6);
    EXPECT_FLOAT_EQ(out[2].x, 64);
    EXPECT_FLOAT_EQ(out[2].y, 86);
    EXPECT_FLOAT_EQ(out[0].u, 0.5f);
    EXPECT_FLOAT_EQ(out[0].v, 0.9f);
    EXPECT_FLOAT_EQ(out[2].u, 0.8f);
    EXPECT_FLOAT_EQ(out[2].v, 0.5f);
}

TEST_F(SpriteGeometry, FilledCoversItsAmountOfTheRectangle) {
    // Radial fills cover area in proportion to the amount at every eighth (a corner or the middle of a side).
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
                    Build("framed",
                          {.type = ImageType::Filled,
                           .fillMethod = method,
                           .fillOrigin = origin,
                           .fillAmount = amount,
                           .fillClockwise = clockwise},
                          {0, 0, 40, 20});
                    EXPECT_NEAR(Area(), amount * 800, 0.05f) << int(method) << " " << origin << " " << amount;
                }
    // Between eighths the edge moves with the tangent of the angle: 36 degrees from the bottom.
    Build("framed", {.type = ImageType::Filled, .fillMethod = FillMethod::Radial360, .fillAmount = 0.1f},
          {0, 0, 40, 20});
    EXPECT_NEAR(Area(), 0.125f * std::tan(36 * kDegToRad) * 800, 0.05f);
}

TEST_F(SpriteGeometry, FillStartsAtItsOriginAndTurnsItsWay) {
    auto allInside = [this](float minX, float maxX, float minY, float maxY) {
        for (const Vertex& v : out)
            if (v.x < minX - 1e-4f || v.x > maxX + 1e-4f || v.y < minY - 1e-4f || v.y > maxY + 1e-4f) return false;
        return !out.empty();
    };
    const Rect rect{0, 0, 40, 20};
    Build("framed", {.type = ImageType::Filled, .fillOrigin = 1, .fillAmount = 0.25f}, rect);
    EXPECT_TRUE(allInside(30, 40, 0, 20));
    Build("framed",
          {.type = ImageType::Filled, .fillMethod = FillMethod::Vertical, .fillOrigin = 1, .fillAmount = 0.5f}, rect);
    EXPECT_TRUE(allInside(0, 40, 10, 20));
    // A quarter clockwise from the bottom sweeps the bottom-left; anticlockwise the bottom-right.
    Build("framed", {.type = ImageType::Filled, .fillMethod = FillMethod::Radial360, .fillAmount = 0.25f}, rect);
    EXPECT_TRUE(allInside(0, 20, 0, 10));
    Build("framed",
          {.type = ImageType::Filled, .fillMethod = FillMethod::Radial360, .fillAmount = 0.25f, .fillClockwise = false},
          rect);
    EXPECT_TRUE(allInside(20, 40, 0, 10));
    Build("framed",
          {.type = ImageType::Filled, .fillMethod = FillMethod::Radial360, .fillOrigin = 2, .fillAmount = 0.25f}, rect);
    EXPECT_TRUE(allInside(20, 40, 10, 20));
}

TEST_F(SpriteGeometry, TransformMirrorsWithNegativeScale) {
    Build("framed", {}, {0, 0, 40, 20}, glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    EXPECT_FLOAT_EQ(out[0].x, 0);
    EXPECT_FLOAT_EQ(out[1].x, -40);
    EXPECT_FLOAT_EQ(out[1].u, 0.5f);
}

}  // namespace
}  // namespace Engine
