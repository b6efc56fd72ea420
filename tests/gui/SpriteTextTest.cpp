/*
 * Checks how emoji tags such as ":plank:" in a text are swapped for single substitute symbols.
 * NameAt recognises a tag at a given position, and ReplaceTags rewrites the text and records which
 * symbol stands for which tag. Both read the same small table, filled by Fill.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/fonts/EmojiData.h"
#include "gui/fonts/SpriteText.h"

namespace Dravik {
namespace {

// Two substitutes, written here as letters so that the expected texts read plainly.
void Fill(EmojiData& data) {
    // The order matters to the tests: substitutes are handed out in the order of this list.
    data.emojisList = {Emoji("plank", Engine::SpriteHandle("items/wood")),
                       Emoji("egg", Engine::SpriteHandle("items/egg")),
                       Emoji("milk", Engine::SpriteHandle("items/milk"))};
    // One substitute fewer than there are emojis, so that a text with all three runs out.
    data.specialSymbols = {"#", "%"};
}

TEST(SpriteTextTest, EachDistinctTagTakesTheNextSubstituteUntilTheyRunOut) {
    EmojiData data;
    Fill(data);
    struct Case {
        const char* text;
        const char* stored;
        std::map<std::string, std::string, std::less<>> symbols;
    } cases[] = {
        {"a :plank: b", "a # b", {{":plank:", "#"}}},
        {"Bring 3 :egg: and 2 :egg:", "Bring 3 # and 2 #", {{":egg:", "#"}}},
        // Tags are taken in the table's order, not the text's.
        {":egg: then :plank:", "% then #", {{":plank:", "#"}, {":egg:", "%"}}},
        // A third distinct tag finds no substitute left and stays as written.
        {":milk: :egg: :plank:", ":milk: % #", {{":plank:", "#"}, {":egg:", "%"}}},
        {"no tags, nor :stone: or 10:30:15", "no tags, nor :stone: or 10:30:15", {}},
    };
    for (const Case& c : cases) {
        // Starts with a leftover entry; the comparison below proves that the call empties the map,
        // even for a text without tags.
        std::map<std::string, std::string, std::less<>> symbols{{"stale", "?"}};
        EXPECT_EQ(SpriteText::ReplaceTags(c.text, data, symbols), c.stored) << c.text;
        EXPECT_EQ(symbols, c.symbols) << c.text;
    }
}

TEST(SpriteTextTest, ATagIsANameOfTheTagsFormStartingWithALetter) {
    EmojiData data;
    Fill(data);
    struct Case {
        const char* text;
        size_t at;
        const char* name;
        size_t length;
    } cases[] = {
        {"a :plank: b", 2, "plank", 7}, {"a :cow_1:", 2, "cow_1", 7}, {"10:30:15", 2, "", 0},
        {"a :: b", 2, "", 0},           {"a :Plank: b", 2, "", 0},    {"a :plank", 2, "", 0},
    };
    for (const Case& c : cases) {
        size_t length = 0;
        EXPECT_EQ(data.NameAt(c.text, c.at, length), c.name) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
}

}  // namespace
}  // namespace Dravik
