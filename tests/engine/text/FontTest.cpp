#include "engine/text/Font.h"

#include "TestFont.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

TEST(Font, RefusesWhatIsNotAFontNamingTheFile) {
    const std::string missing = testing::TempDir() + "no_such_font.ttf";
    const std::string empty = testing::TempDir() + "empty_font.ttf";
    std::ofstream(empty).close();
    for (const std::string& path : {missing, empty}) {
        try {
            Font::Load(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    try {
        Font(std::vector<uint8_t>(1000, 0x55), "fonts/garbage.ttf");
        ADD_FAILURE() << "garbage loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("fonts/garbage.ttf"), std::string::npos) << e.what();
    }
}

TEST(Font, GivesMetricsAndRendersGlyphsOnDemand) {
    auto font = Font::Load(Testing::TestFontPath());
    EXPECT_GT(font->Ascender(), 0.5f);
    EXPECT_LT(font->Descender(), 0);
    EXPECT_GE(font->LineHeight() + 1e-5f, font->Ascender() - font->Descender());
    EXPECT_TRUE(font->Has(U'Ж'));
    EXPECT_FALSE(font->Has(U'\U0001F642'));
    EXPECT_EQ(font->Advance(U'\U0001F642'), 0);

    std::vector<ShapedGlyph> shaped;
    font->Shape("A ", 0, 2, shaped);
    ASSERT_EQ(shaped.size(), 2u);
    EXPECT_FLOAT_EQ(shaped[0].advance, font->Advance(U'A'));
    EXPECT_EQ(shaped[1].cluster, 1u);
    const AtlasGlyph* letter = font->Glyph(shaped[0].glyph);
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->HasInk());
    // The field reaches past the ink by the spread on every side.
    EXPECT_LT(letter->offset.y, 0);
    EXPECT_GT(letter->extent.y, 0.7f);
    EXPECT_FALSE(font->Atlas().Dirty().Empty());
    font->Atlas().MarkUploaded();
    EXPECT_EQ(font->Glyph(shaped[0].glyph), letter);
    EXPECT_TRUE(font->Atlas().Dirty().Empty());
    EXPECT_FALSE(font->Glyph(shaped[1].glyph)->HasInk());
}
