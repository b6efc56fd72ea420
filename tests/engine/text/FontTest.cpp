/*
 * Loads fonts from files and bytes, shapes short texts into glyphs and checks the fields that the
 * font puts into its atlas. A glyph is rendered when it is first asked for, or taken from a file
 * of fields that another Font of the same typeface saved earlier. The tests compare both ways
 * texel by texel, with a freshly rendered font as the reference. They also check that bad fonts
 * and bad field files are refused with an error that names the file.
 */
#include "engine/text/Font.h"

#include "TestFont.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

TEST(Font, RefusesWhatIsNotAFontNamingTheFile) {
    const std::string missing = testing::TempDir() + "no_such_font.ttf";
    const std::string empty = testing::TempDir() + "empty_font.ttf";
    // Opening and closing the stream leaves a file of no bytes, so this path exists and fails on
    // its content, unlike the missing one.
    std::ofstream(empty).close();
    for (const std::string& path : {missing, empty}) {
        try {
            Font::Load(path);
            // Reached only when nothing was thrown. It records the failure and goes on, so the
            // other path is still tried.
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    try {
        // The bytes come from memory, so the name passed beside them is all that the error can
        // report.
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
    // The descender is negative, so subtracting it adds the depth below the baseline. The small
    // term allows for rounding.
    EXPECT_GE(font->LineHeight() + 1e-5f, font->Ascender() - font->Descender());
    EXPECT_TRUE(font->Has(U'Ж'));
    EXPECT_FALSE(font->Has(U'\U0001F642'));
    // A character the font lacks has no width instead of being an error.
    EXPECT_EQ(font->Advance(U'\U0001F642'), 0);

    std::vector<ShapedGlyph> shaped;
    font->Shape("A ", 0, 2, shaped);
    ASSERT_EQ(shaped.size(), 2u);
    EXPECT_FLOAT_EQ(shaped[0].advance, font->Advance(U'A'));
    // The cluster is the offset in the text that a glyph came from, here that of the space after
    // the A.
    EXPECT_EQ(shaped[1].cluster, 1u);
    const AtlasGlyph* letter = font->Glyph(shaped[0].glyph);
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->HasInk());
    // The field reaches past the ink by the spread on every side.
    EXPECT_LT(letter->offset.y, 0);
    EXPECT_GT(letter->extent.y, 0.7f);
    EXPECT_FALSE(font->Atlas().Dirty().Empty());
    // Clears the dirty area, so that the second request for the glyph shows whether it is answered
    // from the atlas: the same pointer and nothing new to upload.
    font->Atlas().MarkUploaded();
    EXPECT_EQ(font->Glyph(shaped[0].glyph), letter);
    EXPECT_TRUE(font->Atlas().Dirty().Empty());
    // A space still gets an entry, one without ink, so the pointer is not null.
    EXPECT_FALSE(font->Glyph(shaped[1].glyph)->HasInk());
}

namespace {

// A glyph is a rectangle within wider atlas rows, so its texels are gathered row by row, stepping
// by the atlas width. This makes glyphs comparable when they lie at different places in two
// atlases.
std::vector<uint8_t> Texels(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    std::vector<uint8_t> out;
    for (int row = 0; row < glyph.size.y; ++row) {
        const auto from = atlas.Pixels().begin() + (glyph.texel.y + row) * atlas.Width() + glyph.texel.x;
        out.insert(out.end(), from, from + glyph.size.x);
    }
    return out;
}

// Whether `font` stores `glyph` as `reference` renders it.
void ExpectSameGlyph(Font& font, Font& reference, uint32_t glyph, const std::string& what) {
    const AtlasGlyph* stored = font.Glyph(glyph);
    const AtlasGlyph* rendered = reference.Glyph(glyph);
    // Ends only this helper, not the test that called it, and keeps null pointers from being read
    // below.
    ASSERT_TRUE(stored && rendered) << what;
    EXPECT_EQ(stored->size, rendered->size) << what;
    // Without ink there are no texels to compare, so equal sizes are enough.
    if (!rendered->HasInk()) return;
    EXPECT_EQ(stored->offset, rendered->offset) << what;
    EXPECT_EQ(stored->extent, rendered->extent) << what;
    EXPECT_EQ(Texels(font.Atlas(), *stored), Texels(reference.Atlas(), *rendered)) << what;
}

}  // namespace

TEST(Font, FieldsMadeAtBuildTimeAreStoredAsTheyWouldRender) {
    auto rendered = Font::Load(Testing::TestFontPath());
    std::vector<ShapedGlyph> shaped;
    // The length is in bytes: Ж takes two in UTF-8, so these six bytes give five glyphs.
    rendered->Shape("Жg A,", 0, 6, shaped);
    std::vector<uint32_t> glyphs;
    for (const ShapedGlyph& glyph : shaped) glyphs.push_back(glyph.glyph);
    ASSERT_EQ(glyphs.size(), 5u);
    const std::filesystem::path file = testing::TempDir() + "font_test.glyphs";
    rendered->SaveFields(file, glyphs);

    auto baked = Font::Load(Testing::TestFontPath());
    EXPECT_EQ(baked->LoadFields(file), glyphs.size());
    for (uint32_t glyph : glyphs) ExpectSameGlyph(*baked, *rendered, glyph, "glyph " + std::to_string(glyph));
    // A glyph the file lacks is rendered on first use.
    shaped.clear();
    baked->Shape("Q", 0, 1, shaped);
    ExpectSameGlyph(*baked, *rendered, shaped[0].glyph, "Q");

    // The stored field is the file's, not one rendered again: a texel changed in the file shows.
    const std::string good = ReadFile(file);
    const std::filesystem::path changed = testing::TempDir() + "font_test_changed.glyphs";
    // Flips one bit of the last byte. That byte is the last texel of the last glyph saved, which
    // is why the check below looks at glyphs.back().
    WriteFileAtomically(changed, good.substr(0, good.size() - 1) + char(good.back() ^ 0x40));
    auto font = Font::Load(Testing::TestFontPath());
    font->LoadFields(changed);
    const std::vector<uint8_t> texels = Texels(font->Atlas(), *font->Glyph(glyphs.back()));
    EXPECT_EQ(texels.back(), uint8_t(Texels(rendered->Atlas(), *rendered->Glyph(glyphs.back())).back() ^ 0x40));

    // A file that does not fit the font is refused whole, naming itself and the fault; the font renders as before.
    const struct {
        const char* fault;
        std::string bytes;
    } faults[] = {
        {"another font", good.substr(0, 8) + "\x01\x02\x03\x04" + good.substr(12)},
        {"cut off", good.substr(0, good.size() - 1)},
        {"not a glyph file", "MWTX" + good.substr(4)},
        {"length", good + "x"},
    };
    for (const auto& [fault, bytes] : faults) {
        const std::filesystem::path broken = testing::TempDir() + "font_test_broken.glyphs";
        WriteFileAtomically(broken, bytes);
        auto refusing = Font::Load(Testing::TestFontPath());
        try {
            refusing->LoadFields(broken);
            ADD_FAILURE() << fault << ": loaded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("font_test_broken.glyphs"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
        // The refused file must leave nothing behind: the glyph is asked for only now and has to
        // equal the rendered one.
        ExpectSameGlyph(*refusing, *rendered, glyphs.back(), fault);
    }
}
