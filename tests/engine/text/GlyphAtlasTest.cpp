/*
 * Checks how glyph fields find their place in a growing page. RectPacker is tried alone with many
 * random rectangles, then GlyphAtlas with fields rendered from squares. The atlas copies a field
 * into its pixels, remembers it by its glyph number and widens a dirty area that stays until
 * MarkUploaded, so the tests call that first wherever they look at what a later step made dirty.
 */
#include "engine/text/GlyphAtlas.h"

#include "base/Log.h"
#include "engine/text/DistanceField.h"
#include "engine/text/RectPacker.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine;

namespace {

// Clears the field first, so one object can serve for several outlines, and renders with the
// spread that the atlas uses.
void Square(DistanceField& field, float side) {
    field.Clear();
    field.MoveTo({0, 0});
    field.LineTo({side, 0});
    field.LineTo({side, side});
    field.LineTo({0, side});
    field.Render(GlyphAtlas::kSpread);
}

uint8_t Texel(const GlyphAtlas& atlas, IVec2 p) {
    return atlas.Pixels()[static_cast<size_t>(p.y) * atlas.Width() + p.x];
}

}  // namespace

TEST(RectPacker, PlacesRectanglesApartInsideThePageAndKeepsThemWhenGrown) {
    RectPacker packer(64, 64);
    // A fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 20);
    std::vector<Rect> placed;
    bool grown = false;
    // The sides average 10.5, so 200 rectangles cover about 22,000 texels: too many for the 4,096
    // of the first page and well within the 65,536 of the grown one.
    for (int i = 0; i < 200; ++i) {
        const int w = side(random), h = side(random);
        std::optional<IVec2> at = packer.Insert(w, h);
        if (!at) {
            ASSERT_FALSE(grown) << "a grown page still refused " << w << "x" << h;
            packer.Grow(256, 256);
            grown = true;
            at = packer.Insert(w, h);
            ASSERT_TRUE(at);
        }
        const Rect r{static_cast<float>(at->x), static_cast<float>(at->y), static_cast<float>(w),
                     static_cast<float>(h)};
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + w <= packer.Width() && r.y + h <= packer.Height());
        // Compared with those placed before the growth too, since growing must not give their
        // space away again.
        for (const Rect& other : placed) ASSERT_FALSE(r.Overlaps(other)) << "rectangle " << i;
        placed.push_back(r);
    }
    EXPECT_TRUE(grown);
}

TEST(GlyphAtlas, CopiesFieldsAndReportsTheDirtyArea) {
    GlyphAtlas atlas("test", 64, 64);
    DistanceField field;
    Square(field, 10);
    const AtlasGlyph* glyph = atlas.Add(1, field);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->size, IVec2(field.Width(), field.Height()));
    EXPECT_EQ(glyph->offset, Vec2(field.Origin()) / static_cast<float>(GlyphAtlas::kEmTexels));
    // The first texel, the middle and the last one: a wrong row width or offset in the copy would
    // show in the later two.
    for (IVec2 p : {IVec2(0, 0), IVec2(field.Width() / 2, field.Height() / 2), glyph->size - 1})
        EXPECT_EQ(Texel(atlas, glyph->texel + p), field.Pixels()[static_cast<size_t>(p.y) * field.Width() + p.x]);
    const AtlasRegion dirty = atlas.Dirty();
    EXPECT_EQ(IVec2(dirty.x, dirty.y), glyph->texel);
    EXPECT_EQ(IVec2(dirty.width, dirty.height), glyph->size);
    atlas.MarkUploaded();
    EXPECT_TRUE(atlas.Dirty().Empty());
    EXPECT_EQ(atlas.Find(1), glyph);
    EXPECT_EQ(atlas.Find(2), nullptr);

    // An outline with nothing in it gives an empty field. It is still stored as a glyph, but needs
    // no upload.
    field.Clear();
    field.Render(GlyphAtlas::kSpread);
    const AtlasGlyph* space = atlas.Add(2, field);
    ASSERT_TRUE(space);
    EXPECT_FALSE(space->HasInk());
    EXPECT_TRUE(atlas.Dirty().Empty());
}

TEST(GlyphAtlas, GrowsKeepingItsGlyphsThenRefusesWhenFull) {
    GlyphAtlas atlas("test.ttf", 64, 128);
    DistanceField field;
    Square(field, 20);
    const AtlasGlyph* first = atlas.Add(0, field);
    ASSERT_TRUE(first);
    const IVec2 firstTexel = first->texel;
    // Remembers one texel from the middle of the ink, to see later that growing carried the pixels
    // over.
    const uint8_t centre = Texel(atlas, firstTexel + first->size / 2);
    atlas.MarkUploaded();

    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Log::SetQuiet(true);
    // Number 0 is taken by the first glyph. The loop ends at the first refusal, and the further
    // Add after it checks that a full atlas reports its error only once.
    uint32_t added = 1;
    while (atlas.Add(added, field)) ++added;
    EXPECT_EQ(atlas.Add(added + 1, field), nullptr);
    Log::SetQuiet(false);
    Log::RemoveSink(sink);

    EXPECT_EQ(atlas.Width(), 128);
    // The page went from 64 to 128 in a single growth, and the generation counts it.
    EXPECT_EQ(atlas.Generation(), 1u);
    EXPECT_EQ(atlas.Find(0)->texel, firstTexel);
    // The pointer from before the growth is still read here, so growing must not move the stored
    // glyph entries.
    EXPECT_EQ(Texel(atlas, firstTexel + first->size / 2), centre);
    const AtlasRegion dirty = atlas.Dirty();
    // After growing, the whole page has to be uploaded again, not only the new glyphs.
    EXPECT_EQ(dirty.width * dirty.height, 128 * 128);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("test.ttf"), std::string::npos);
}
