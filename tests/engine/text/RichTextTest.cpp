/*
 * Parses short tagged texts and compares the visible text, the style of each character and the way
 * back to the source offsets. The helpers look up the span of each visible character and write its
 * style as plain text, so a whole case can be compared as one string.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Styled {
    char character;
    bool bold;
    std::optional<uint32_t> color;
};

std::vector<Styled> StylesOf(const RichText& rich) {
    std::vector<Styled> out;
    for (uint32_t i = 0; i < rich.Visible().size(); ++i) {
        const TextSpan& span = rich.Spans()[rich.SpanAt(i)];
        std::optional<uint32_t> color;
        // The channels are floats from 0 to 1. Adding 0.5 before the cast rounds to the nearest,
        // so 0x80 comes back as 128 and not as 127.
        if (span.colored)
            color = (static_cast<uint32_t>(span.color.r * 255 + 0.5f) << 16) |
                    (static_cast<uint32_t>(span.color.g * 255 + 0.5f) << 8) |
                    static_cast<uint32_t>(span.color.b * 255 + 0.5f);
        out.push_back({rich.Visible()[i], span.bold, color});
    }
    return out;
}

// Writes each character, a star if it is bold, its colour if it has one, and a space: a bold x in
// orange becomes "x*#ff8000 ".
std::string Describe(const std::vector<Styled>& styles) {
    std::string out;
    for (const Styled& s : styles) {
        out += s.character;
        if (s.bold) out += '*';
        if (s.color) out += fmt::format("#{:06x}", *s.color);
        out += ' ';
    }
    return out;
}

}  // namespace

TEST(RichText, AppliesKnownTagsAndShowsEverythingElse) {
    struct Case {
        std::string source, visible, styles;
    };
    // Closing a nested tag returns to the style outside it, and a tag left open holds to the end.
    // Unknown tags, a closing tag with nothing open and malformed colours stay in the visible text
    // as plain characters.
    const std::vector<Case> cases = {
        {"a<b>b</b>c", "abc", "a b* c "},
        {"<color=#ff8000>x</color>y", "xy", "x#ff8000 y "},
        {"<color=#00ff00>a<color=#0000ff>b</color>c</color>d", "abcd", "a#00ff00 b#0000ff c#00ff00 d "},
        {"<b><b>x</b>y</b>z", "xyz", "x* y* z "},
        {"<b>open", "open", "o* p* e* n* "},
        {"<i>x</i>", "<i>x</i>", "< i > x < / i > "},
        {"</b>x", "</b>x", "< / b > x "},
        {"<color=#12345>x", "<color=#12345>x", "< c o l o r = # 1 2 3 4 5 > x "},
        {"<color=red>x", "<color=red>x", "< c o l o r = r e d > x "},
        {"1 < 2 > 0", "1 < 2 > 0", "1   <   2   >   0 "},
        {"a<b", "a<b", "a < b "},
    };
    // One object parses all the cases, so each Parse must replace the text and spans of the one
    // before.
    RichText rich;
    for (const Case& c : cases) {
        rich.Parse(c.source, true);
        EXPECT_EQ(rich.Visible(), c.visible) << c.source;
        EXPECT_EQ(Describe(StylesOf(rich)), c.styles) << c.source;
    }
}

TEST(RichText, MapsVisibleOffsetsBackToTheSource) {
    RichText rich;
    rich.Parse("<b>ab</b><i>c<color=#ffffff>d", true);
    ASSERT_EQ(rich.Visible(), "ab<i>cd");
    // The opening tag puts a at 3. The closing tag fills 5 to 8, so the unknown tag, which stays
    // visible, starts at 9 and c is at 12. The colour tag is 15 characters long, from 13 to 27,
    // which leaves d at 28.
    const std::vector<uint32_t> expected = {3, 4, 9, 10, 11, 12, 28};
    for (uint32_t i = 0; i < rich.Visible().size(); ++i) EXPECT_EQ(rich.SourceOffset(i), expected[i]) << i;
}

TEST(RichText, LeavesTagsAloneWhenTheyAreOff) {
    RichText rich;
    // With tags off, even a known tag is plain text and sets no style.
    rich.Parse("<b>x</b>", false);
    EXPECT_EQ(rich.Visible(), "<b>x</b>");
    EXPECT_EQ(Describe(StylesOf(rich)), "< b > x < / b > ");
}
