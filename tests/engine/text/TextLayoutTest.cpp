/*
 * Lays short texts out with TextLayout and checks the lines, placed glyphs, quads and shader
 * uniforms that come back. Settings gives a plain starting point that a test then varies,
 * LineTexts turns a layout back into strings that can be compared, and LogCapture holds the
 * warnings raised meanwhile. Expected values are mostly worked out from the font's own metrics or
 * from a second layout, so they hold for either font TestFont may find. That font is shared by the
 * tests, so its atlas and its record of reported characters carry over from one test to the next.
 */
#include "engine/text/TextLayout.h"

#include "TestFont.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using Engine::Testing::TestFont;

namespace {

// Font metrics such as Ascender and LineHeight are per unit of size, so the expected distances
// below multiply them by this.
constexpr float kSize = 40;

// The default box is roomy enough for the short texts here to stay unwrapped at size 40. Its round
// sides also give the alignment test its anchors: 0, 500 and 1000.
TextSettings Settings(Vec2 box = {1000, 1000}) {
    TextSettings s;
    s.font = &TestFont();
    s.size = kSize;
    s.box = box;
    return s;
}

// The source text of each line, without the spaces or line break at its end.
std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view source) {
    // Works back from glyphs to source bytes, so tags inside a line would stay in its text. A line
    // without glyphs, such as the one between two line breaks, gives an empty string but still
    // counts as a line.
    std::vector<std::string> out;
    const auto glyphs = layout.Glyphs();
    for (const TextLine& line : layout.Lines()) {
        // One past the line's last glyph, which is also the index of the next line's first glyph
        // if there is one.
        const uint32_t end = line.firstGlyph + line.glyphCount;
        std::string text;
        if (line.glyphCount > 0) {
            const size_t from = glyphs[line.firstGlyph].sourceOffset;
            // The slice runs up to where the next line's first glyph begins in the source, or to
            // the end of the source for the last glyphs. It can therefore take in the line break,
            // which the trimming below removes.
            const size_t to = end < glyphs.size() ? glyphs[end].sourceOffset : source.size();
            text = std::string(source.substr(from, to - from));
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
        out.push_back(text);
    }
    return out;
}

// Collects warnings while alive and keeps them off the console.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        // The sink holds `this`, so the object has to stay where it was built until the destructor
        // takes the sink away.
        sink = Log::AddSink([this](LogLevel level, std::string_view line) {
            // Info lines are left out, so a test that expects silence is not upset by ordinary
            // messages.
            if (level != LogLevel::Info) lines.emplace_back(line);
        });
    }
    ~LogCapture() {
        // Goes first, before `lines` is destroyed, since the sink writes into it.
        Log::RemoveSink(sink);
        Log::SetQuiet(false);
    }
    std::vector<std::string> lines;

private:
    int sink;
};

}  // namespace

TEST(TextLayout, WrapsAfterSpacesAndAtLineBreaks) {
    TextLayout layout;
    // Room for seven characters, the space included. The extra unit keeps rounding from pushing a
    // text of exactly this width onto a second line.
    const float width = layout.PreferredWidth("mmm mmm", Settings()) + 1;
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // Spaces at a wrap stay with the line they end and do not count towards its width: in the
    // third case six spaces follow "mmm mmm", which still fits. In the second, the three spaces
    // between the first words make "mmm   mmm" too wide, so the break comes after them. A break at
    // the end of the text opens one more, empty line, and spaces at the start are kept.
    const std::vector<Case> cases = {
        {"mmm mmm mmm mmm mmm", {"mmm mmm", "mmm mmm", "mmm"}},
        {"mmm   mmm mmm", {"mmm", "mmm mmm"}},
        {"mmm mmm      mmm", {"mmm mmm", "mmm"}},
        {"mmm\n\nmmm", {"mmm", "", "mmm"}},
        {"mmm mmm\r\nmmm\n", {"mmm mmm", "mmm", ""}},
        {"  mmm", {"  mmm"}},
    };
    for (const Case& c : cases) {
        // One layout serves every case. Update has to answer true because the text differs from
        // the one before.
        ASSERT_TRUE(layout.Update(c.text, Settings({width, 1000})));
        EXPECT_EQ(LineTexts(layout, c.text), c.lines) << c.text;
        for (const TextLine& line : layout.Lines()) EXPECT_LE(line.width, width) << c.text;
    }
}

TEST(TextLayout, CutsAWordLongerThanALineBetweenCharacters) {
    const std::string word(40, 'm');
    const std::string text = "a " + word + " b";
    TextLayout layout;
    // Seven m's fit on a line, so the 40 of the word fill five lines and leave five m's for a
    // sixth.
    const float width = layout.PreferredWidth("mmmmmmm", Settings()) + 1;
    layout.Update(text, Settings({width, 1000}));
    const std::vector<std::string> lines = LineTexts(layout, text);
    // One line for "a" and six for the word. The "b" may share the word's last line, so seven is
    // the least there can be.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines.front(), "a");
    std::string joined;
    for (const std::string& line : lines) joined += line;
    // Spaces are dropped from the joined text because the last piece of the word and the "b" can
    // stand on one line with a space between them. What is left shows that no character was lost
    // or doubled at a cut.
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, "a" + word + "b");
    // The first line holds just "a" and the last one whatever remains, so both may be short. The
    // lines between must be filled to within one m of the width, which a cut made too early would
    // fail.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_LE(layout.Lines()[i].width, width);
        EXPECT_GT(layout.Lines()[i].width, width - layout.PreferredWidth("m", Settings()) - 1) << "line " << i;
    }

    // Even a box with no width gets every character, one per line.
    layout.Update("abc", Settings({0, 1000}));
    EXPECT_EQ(LineTexts(layout, "abc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(layout.Fits());
}

TEST(TextLayout, AlignsLinesInTheBox) {
    const Font& font = TestFont();
    const std::string text = "Hi\nthere";
    // The reference layout, left and top aligned, against which the shift of the quads is
    // measured.
    TextLayout left;
    left.Update(text, Settings());
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        for (TextVerticalAlign vertical :
             {TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom}) {
            TextSettings s = Settings();
            s.align = align;
            s.verticalAlign = vertical;
            TextLayout layout;
            layout.Update(text, s);
            ASSERT_EQ(layout.Lines().size(), 2u);
            const auto lines = layout.Lines();
            for (const TextLine& line : lines) {
                // The point of a line that its alignment pins to the box: its left end at 0, its
                // middle at 500 or its right end at 1000. Each line is checked by its own width,
                // since "Hi" and "there" differ.
                const float anchor = align == TextAlign::Left     ? line.x
                                     : align == TextAlign::Center ? line.x + line.width / 2
                                                                  : line.x + line.width;
                EXPECT_NEAR(anchor, align == TextAlign::Left ? 0 : align == TextAlign::Center ? 500 : 1000, 1e-3);
            }
            // Here y grows upwards, so the ascender is added to the first baseline to reach the
            // top of the block, and the later line has the smaller baseline.
            const float top = lines[0].baseline + font.Ascender() * kSize;
            const float bottom = lines[1].baseline + font.Descender() * kSize;
            EXPECT_NEAR(top - bottom, layout.Size().y, 1e-3);
            // Each case is turned into a distance that must be zero: from the block's top to the
            // box's top at 1000, from its middle to 500, or from its bottom to 0.
            const float expected = vertical == TextVerticalAlign::Top      ? top - 1000
                                   : vertical == TextVerticalAlign::Middle ? (top + bottom) / 2 - 500
                                                                           : bottom;
            EXPECT_NEAR(expected, 0, 1e-3);

            // The quads move with their lines.
            ASSERT_EQ(layout.Quads().size(), left.Quads().size());
            // The last quad belongs to the second line, so it must have moved by exactly what that
            // line moved, sideways and up or down.
            const Vec2 lastShift(lines[1].x - left.Lines()[1].x, lines[1].baseline - left.Lines()[1].baseline);
            const Rect& moved = layout.Quads().back().position;
            const Rect& original = left.Quads().back().position;
            EXPECT_NEAR(moved.x - original.x, lastShift.x, 1e-3);
            EXPECT_NEAR(moved.y - original.y, lastShift.y, 1e-3);
        }
    }
}

TEST(TextLayout, SpacesLinesByTheFontsLineHeight) {
    for (float spacing : {1.0f, 1.5f, 0.8f}) {
        TextSettings s = Settings();
        s.lineSpacing = spacing;
        TextLayout layout;
        // Three lines give two gaps, which shows that the spacing is the same between later lines
        // as between the first two.
        layout.Update("a\nb\nc", s);
        ASSERT_EQ(layout.Lines().size(), 3u);
        for (size_t i = 1; i < 3; ++i)
            EXPECT_NEAR(layout.Lines()[i - 1].baseline - layout.Lines()[i].baseline,
                        TestFont().LineHeight() * spacing * kSize, 1e-3);
    }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    const std::string story = "The bakery roof held through the storm! Now, about that oven...";
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap;
        // AtMax means the text fits even at maxSize, AtMin that it overflows even at minSize, and
        // Between that the size has to be searched for.
        enum { AtMax, Between, AtMin } expected;
    };
    // The story appears both wrapped and on one line because the limit differs: the height of the
    // lines together in the first, the width of the single line in the second.
    const std::vector<Case> cases = {
        {"Play", {600, 200}, true, Case::AtMax},
        {story, {400, 150}, true, Case::Between},
        {story, {400, 150}, false, Case::Between},
        {story + story + story + story, {100, 40}, true, Case::AtMin},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(c.box);
        s.wrap = c.wrap;
        s.bestFit = true;
        s.minSize = 12;
        s.maxSize = 80;
        TextLayout layout;
        layout.Update(c.text, s);
        const float size = layout.FontSize();
        SCOPED_TRACE(c.text.substr(0, 20) + (c.wrap ? " wrapped" : " one line"));
        if (c.expected != Case::Between) {
            EXPECT_EQ(size, c.expected == Case::AtMax ? 80 : 12);
        }
        // At the smallest size the text is still laid out, but Fits tells that it spills over the
        // box.
        EXPECT_EQ(layout.Fits(), c.expected != Case::AtMin);
        if (c.expected != Case::Between) continue;
        EXPECT_GT(size, 12);
        EXPECT_LT(size, 80);
        EXPECT_LE(layout.Size().x, c.box.x + 0.01f);
        EXPECT_LE(layout.Size().y, c.box.y + 0.01f);
        TextSettings larger = s;
        larger.bestFit = false;
        // Three percent more must overflow, which bounds how far below the true limit the chosen
        // size may lie. Best fit is turned off so that the layout takes this size as given.
        larger.size = size * 1.03f;
        TextLayout check;
        check.Update(c.text, larger);
        EXPECT_FALSE(check.Fits()) << "size " << size << " was not the largest";
    }
}

TEST(TextLayout, StylesGlyphsFromTags) {
    TextSettings s = Settings();
    s.color = Color::Hex(0x5b3a29, 0.5f);
    // The known tags vanish, while "<u>" is not one of them and is shown as three characters. With
    // a, b, c and d that makes seven quads.
    const std::string text = "<b>ab</b><color=#e00000>cd</color><u>";
    TextLayout layout;
    layout.Update(text, s);
    const auto quads = layout.Quads();
    ASSERT_EQ(quads.size(), 7u);
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].bold, i < 2) << i;
        // A colour tag replaces the colour but not the opacity: c and d turn red and keep the 0.5
        // of the settings.
        EXPECT_EQ(quads[i].color, i == 2 || i == 3 ? Color::Hex(0xe00000, 0.5f) : s.color) << i;
    }
    // Offsets count bytes of the source with its tags. "<b>" takes 0 to 2, so a is at 3; "</b>"
    // and the 15 bytes of the colour tag end at 23, so c is at 24.
    const std::vector<uint32_t> offsets = {3, 4, 24, 25, 34, 35, 36};
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(layout.Glyphs()[i].sourceOffset, offsets[i]);

    // Bold glyphs are drawn thicker, so they take more room; without rich text the tags are shown.
    EXPECT_GT(layout.PreferredWidth("<b>abc</b>", s), layout.PreferredWidth("abc", s));
    s.richText = false;
    layout.Update(text, s);
    // The text has no spaces and is plain ASCII, so each of its bytes gets a quad of its own.
    EXPECT_EQ(layout.Quads().size(), text.size());
}

TEST(TextLayout, ShapesCyrillicWithKerning) {
    LogCapture log;
    const Font& font = TestFont();
    TextLayout layout;
    layout.Update("Привет, мир! Ёжик", Settings());
    // The text has 17 characters, and its two spaces have no quads.
    EXPECT_EQ(layout.Quads().size(), 15u);
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    for (const char* pair : {"AV", "ТА"}) {
        std::vector<ShapedGlyph> glyphs;
        TestFont().Shape(pair, 0, std::string_view(pair).size(), glyphs);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_NE(glyphs[0].glyph, 0u);
        // The small slack lets an equal width pass, so this catches a pair laid out wider than it
        // was shaped. That kerning happens at all is checked after the loop, against the advances
        // of the letters on their own.
        EXPECT_LT(layout.PreferredWidth(pair, Settings()), (glyphs[0].advance + glyphs[1].advance) * kSize + 1e-3)
            << pair;
    }
    EXPECT_LT(layout.PreferredWidth("AV", Settings()), (font.Advance(U'A') + font.Advance(U'V')) * kSize)
        << "no kerning";
}

TEST(TextLayout, ShowsMissingAndBrokenCharactersWithoutFailing) {
    LogCapture log;
    // A four-byte and a three-byte UTF-8 character that the font is expected to lack, and between
    // them two bytes that cannot occur in valid UTF-8.
    const std::string text = "a\xF0\x9F\x99\x82 b\xff\xfe c\xE6\xBC\xA2";
    TextLayout layout;
    layout.Update(text, Settings());
    EXPECT_EQ(layout.Lines().size(), 1u);
    // Lower bounds, because how many glyphs stand in for the broken bytes is left open. The three
    // quads are the least that a, b and c need.
    EXPECT_GE(layout.Glyphs().size(), 7u);
    EXPECT_GE(layout.Quads().size(), 3u);
    // The font is shared and reports a character once, so an earlier test that showed these same
    // characters would use up the warnings counted here.
    const auto warnings = log.lines.size();
    EXPECT_GE(warnings, 2u);
    EXPECT_NE(log.lines.front().find(TestFont().Name()), std::string::npos);

    // Each missing character is reported once per font.
    layout.Update("\xF0\x9F\x99\x82!", Settings());
    EXPECT_EQ(log.lines.size(), warnings);
}

TEST(TextLayout, EmptyOrUnusableSettingsGiveAnEmptyLayout) {
    TextLayout layout;
    // Filling the layout first makes the empty text a real change. It must then clear the old
    // quads and answer true, and false when the same empty text comes again.
    EXPECT_TRUE(layout.Update("text", Settings()));
    EXPECT_TRUE(layout.Update("", Settings()));
    EXPECT_TRUE(layout.Quads().empty());
    EXPECT_TRUE(layout.Lines().empty());
    EXPECT_EQ(layout.Size(), Vec2(0, 0));
    EXPECT_FALSE(layout.Update("", Settings()));
    EXPECT_EQ(layout.PreferredWidth("", Settings()), 0);
    EXPECT_EQ(layout.PreferredHeight("", Settings(), 100), 0);

    TextSettings noFont = Settings();
    noFont.font = nullptr;
    TextSettings noSize = Settings();
    noSize.size = 0;
    TextSettings noBestSize = Settings();
    noBestSize.bestFit = true;
    noBestSize.maxSize = -5;
    for (const TextSettings& s : {noFont, noSize, noBestSize}) {
        layout.Update("text", s);
        EXPECT_TRUE(layout.Quads().empty());
        EXPECT_EQ(layout.PreferredWidth("text", s), 0);
    }
}

TEST(TextLayout, RelaysOnlyWhenSomethingChanged) {
    TextLayout layout;
    TextSettings s = Settings();
    EXPECT_TRUE(layout.Update("Collect", s));
    // The address of the quads shows that an unchanged Update left the buffer alone and did not
    // merely fill it again with equal values.
    const GlyphQuad* data = layout.Quads().data();
    EXPECT_FALSE(layout.Update("Collect", s));
    EXPECT_EQ(layout.Quads().data(), data);
    s.color = Color::Hex(0xff0000);
    EXPECT_TRUE(layout.Update("Collect", s));
    EXPECT_EQ(layout.Quads().front().color, s.color);
}

// Another text can fill the atlas and make it grow; a layout made before must then move its uvs.
TEST(TextLayout, FollowsTheAtlasWhenItGrows) {
    // A font of its own, so that the atlas starts without the glyphs of other tests and its growth
    // can be provoked. It is declared before the layouts and so outlives them.
    auto font = Font::Load(Testing::TestFontPath());
    TextSettings s = Settings();
    s.font = font.get();
    TextLayout early, crowd;
    early.Update("Ok", s);
    const Rect before = early.Quads().front().uv;
    const int width = font->Atlas().Width();
    std::string many;
    // In ASCII a small letter is 32 above its capital, so this adds "Aa", "Bb" and so on.
    for (char c = 'A'; c <= 'Z'; ++c) many += std::string{c, static_cast<char>(c + 32)};
    many += "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789";
    crowd.Update(many, s);
    // Without growth the ratio below would be 1 and the test would prove nothing.
    ASSERT_GT(font->Atlas().Width(), width) << "the atlas did not grow";
    EXPECT_TRUE(early.Update("Ok", s));
    // The uvs are fractions of the atlas, so a glyph that keeps its texels has them shrink as the
    // atlas widens. If the width doubled, the ratio would be 0.5 and a u of 0.4 would become 0.2.
    const float ratio = static_cast<float>(width) / font->Atlas().Width();
    EXPECT_FLOAT_EQ(early.Quads().front().uv.x, before.x * ratio);
    EXPECT_FLOAT_EQ(early.Quads().front().uv.width, before.width * ratio);
}

TEST(TextLayout, PutsShadowsBehindAllGlyphs) {
    TextSettings s = Settings();
    TextLayout plain, shadowed;
    plain.Update("ab\ncd", s);
    s.shadow = {Color::Hex(0, 0.4f), {3, -4}, 1};
    shadowed.Update("ab\ncd", s);
    const size_t count = plain.Quads().size();
    ASSERT_EQ(shadowed.Quads().size(), 2 * count);
    // With four letters the first four quads are shadows and the next four faces, in the same
    // order, so shadow i belongs to face 4 + i. Were they interleaved, one letter's shadow could
    // cover the letter before it.
    for (size_t i = 0; i < count; ++i) {
        const GlyphQuad& shadow = shadowed.Quads()[i];
        const GlyphQuad& face = shadowed.Quads()[count + i];
        EXPECT_TRUE(shadow.shadow);
        EXPECT_FALSE(face.shadow);
        EXPECT_EQ(face.position, plain.Quads()[i].position);
        EXPECT_FLOAT_EQ(shadow.position.x, face.position.x + 3);
        EXPECT_FLOAT_EQ(shadow.position.y, face.position.y - 4);
        EXPECT_EQ(shadow.uv, face.uv);
    }
}

TEST(TextLayout, ScalesOutlineAndShadowUniformsWithTheSize) {
    TextSettings s = Settings();
    s.outline = {Color::Hex(0xffffff), 2};
    s.shadow = {Color::Hex(0, 0.5f), {0, -3}, 1};
    TextLayout small, large;
    small.Update("a", s);
    s.size *= 2;
    large.Update("a", s);
    const TextUniforms a = small.Uniforms(), b = large.Uniforms();
    EXPECT_GT(a.outlineWidth, 0);
    // The widths are set in the units of the box but reach the shader relative to the glyph's
    // size. An outline of 2 is 0.05 of size 40 and 0.025 of size 80, so twice the size halves the
    // uniform.
    EXPECT_FLOAT_EQ(b.outlineWidth, a.outlineWidth / 2);
    EXPECT_FLOAT_EQ(b.shadowSoftness, a.shadowSoftness / 2);
    EXPECT_EQ(a.shadowColor, Vec4(0, 0, 0, 0.5f));
    EXPECT_GT(a.boldShift, 0);

    // However wide the outline, it and the bold shift stay inside the field.
    s.outline.width = 500;
    s.shadow.softness = 500;
    large.Update("a", s);
    const TextUniforms c = large.Uniforms();
    EXPECT_LT(c.outlineWidth + c.boldShift + c.shadowSoftness, 0.5f);
}

TEST(TextLayout, MeasuresPreferredSizesAndGlyphAdvances) {
    const std::string text = "Merge two to grow a tulip.";
    TextLayout layout;
    TextSettings s = Settings();
    const float width = layout.PreferredWidth(text, s);
    // PreferredWidth measured the text as one line although wrapping was on, so wrapping is turned
    // off here to compare it with the same line.
    s.wrap = false;
    layout.Update(text, s);
    EXPECT_FLOAT_EQ(width, layout.Size().x);

    float previousHeight = 0;
    // From one line to ever more: the whole width plus a little slack, then 0.6 and 0.3 of it. The
    // height must therefore rise at each step.
    for (float w : {width + 1, width * 0.6f, width * 0.3f}) {
        // These settings have a box 1000 wide, so the height can match only if the width passed in
        // is the one that counts.
        const float height = layout.PreferredHeight(text, Settings(), w);
        layout.Update(text, Settings({w, 1000}));
        EXPECT_FLOAT_EQ(height, layout.Size().y) << w;
        EXPECT_GT(height, previousHeight) << w;
        previousHeight = height;

        for (const TextLine& line : layout.Lines()) {
            // Walks the line as a pen would. Each glyph must start where the advances before it
            // end, and `inked` stops after the last character that is not a space, as the line's
            // width does.
            float pen = line.x, inked = line.x;
            for (uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
                const PlacedGlyph& glyph = layout.Glyphs()[i];
                EXPECT_FLOAT_EQ(glyph.x, pen);
                pen += glyph.advance;
                if (text[glyph.sourceOffset] != ' ') inked = pen;
            }
            EXPECT_NEAR(inked - line.x, line.width, 1e-3);
        }
    }
}
