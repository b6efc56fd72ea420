/*
 * Checks the arithmetic that turns a trimmed sprite into texture coordinates and screen
 * rectangles, and the search for the opaque part of an image. The sprite tests share one sample
 * sprite or a hand-made placement, and expected values are written as pixel sums over the texture
 * size so they can be followed by hand. Texture rows count upwards, while placed rectangles count
 * downwards.
 */
#include <gtest/gtest.h>

#include "core_ext/sprites/ExSprites.h"
#include "core_ext/sprites/ExTextures.h"

namespace Dravik {
namespace {

void ExpectSpriteRect(Engine::Rect actual, Engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

// A 64 x 32 picture, 4 pixels trimmed on the left and 2 at the bottom, stored in a 128 x 64 texture at (10, 20).
Engine::Sprite Trimmed() {
    Engine::Sprite sprite;
    sprite.originalSize = {64, 32};
    sprite.rect = {10, 20, 60, 30};
    // 4 + 60 makes the full width of 64 and 2 + 30 the full height of 32, so nothing is trimmed on
    // the right or at the top.
    sprite.trimOffset = {4, 2};
    sprite.pivot = {0.5f, 0.5f};
    sprite.uvMin = {10.0f / 128, 20.0f / 64};
    sprite.uvMax = {70.0f / 128, 50.0f / 64};
    return sprite;
}

TEST(ExSprites, FullCoordinatesAddTheTrimmedMargin) {
    const Engine::Sprite sprite = Trimmed();
    ExpectSpriteRect(ExSprites::UVs(&sprite, true), {10.0f / 128, 20.0f / 64, 60.0f / 128, 30.0f / 64});
    // The untrimmed area starts 4 pixels further left and 2 lower, at 10 - 4 = 6 and 20 - 2 = 18,
    // and has the original size of 64 x 32.
    ExpectSpriteRect(ExSprites::UVs(&sprite, false), {6.0f / 128, 18.0f / 64, 64.0f / 128, 32.0f / 64});
    // The pivot lies at (32, 16) in the full picture, so the trimmed corner at (4, 2) is (-28,
    // -14) from it.
    ExpectSpriteRect(ExSprites::GetSpriteCache(&sprite)->SpriteRectPivoted, {-28, -14, 60, 30});
    // The vector is an inset in pixels taken from both sides: the left edge moves to 10.5 and the
    // width drops from 60 to 59.
    ExpectSpriteRect(ExSprites::UVs(&sprite, Engine::Vec2(0.5f, 0.5f)),
                     {10.5f / 128, 20.5f / 64, 59.0f / 128, 29.0f / 64});
    ExpectSpriteRect(ExSprites::UVs(nullptr, true), {0, 0, 1, 1});
    EXPECT_EQ(ExSprites::Size(sprite), Engine::Vec2(60, 30));
}

TEST(ExSprites, PlacesAroundThePivotAndMirrors) {
    const Engine::Sprite sprite = Trimmed();
    const auto placed = ExSprites::GetSpriteRect(&sprite, {100, 100}, {1, 1}, true);
    // x is 100 - 28 = 72. With y pointing down, the top edge is half the full height above the
    // pivot, 100 - 16 = 84.
    ExpectSpriteRect(placed.rect, {72, 84, 60, 30});
    const auto mirrored = ExSprites::GetSpriteRect(&sprite, {100, 100}, {-1, 1}, true);
    // Mirroring keeps the rectangle's width positive and turns the coordinates round instead: they
    // start at the right edge, 70, and run left.
    EXPECT_GT(mirrored.rect.width, 0);
    EXPECT_LT(mirrored.uv.width, 0);
    EXPECT_NEAR(mirrored.uv.x, 70.0f / 128, 1e-6f);
    float scale = 0;
    const auto fitted =
        ExSprites::GetSpriteRect(&sprite, {0, 0, 120, 120}, true, ExRect::ScaleMode::FitInParent, scale);
    // The trimmed 60 x 30 fits 120 x 120 at the smaller of 2 and 4. The result is 120 x 60,
    // centred with 30 above and below.
    EXPECT_FLOAT_EQ(scale, 2);
    ExpectSpriteRect(fitted.rect, {0, 30, 120, 60});
    ExSprites::GetSpriteRect(nullptr, {0, 0, 1, 1}, true, ExRect::ScaleMode::FitInParent, scale);
    EXPECT_EQ(scale, 1);
}

TEST(ExSprites, CullingCutsRectangleAndCoordinates) {
    const ExSprites::Placement sprite{{0, 0, 10, 10}, {0, 0, 1, 1}};
    // Starts as true so that the first call has to clear it.
    bool cut = true;
    EXPECT_TRUE(ExSprites::Cull(sprite, {-5, -5, 20, 20}, cut));
    EXPECT_FALSE(cut);
    EXPECT_FALSE(ExSprites::Cull(sprite, {20, 20, 5, 5}, cut));
    EXPECT_TRUE(cut);
    // The window covers y from 5 to 15 and the sprite ends at 10, so half its height remains, and
    // half the coordinates with it.
    const auto half = ExSprites::Cull(sprite, {0, 5, 10, 10}, cut);
    ASSERT_TRUE(half);
    ExpectSpriteRect(half->rect, {0, 5, 10, 5});
    ExpectSpriteRect(half->uv, {0, 0, 1, 0.5f});  // the top half of the rectangle is the upper half of the texture
}

TEST(ExTextures, FindsTheOpaqueRectangle) {
    Engine::Image image;
    image.width = image.height = 10;
    image.pixels.assign(10 * 10 * 4, 0);
    // With no opaque pixel the bounds stay at their starting values, smallest 9 and largest 0, so
    // the size is 0 - 9 + 1 = -8. A negative size therefore means nothing was found.
    ExpectSpriteRect(ExTextures::FindTrimRect(image), {9, 9, -8, -8});
    // Column 3, row 5 counted from the bottom.
    image.pixels[((10 - 1 - 5) * 10 + 3) * 4 + 3] = 255;
    ExpectSpriteRect(ExTextures::FindTrimRect(image), {3, 5, 1, 1});
    // With the flag set the row is counted from the top, where row 5 from the bottom is 10 - 1 - 5
    // = 4.
    ExpectSpriteRect(ExTextures::FindTrimRect(image, std::nullopt, true), {3, 4, 1, 1});
    // The search covers columns 0 to 2, so the pixel in column 3 is missed and the empty result
    // returns.
    ExpectSpriteRect(ExTextures::FindTrimRect(image, Engine::Rect{0, 0, 3, 10}), {9, 9, -8, -8});
}

}  // namespace
}  // namespace Dravik
