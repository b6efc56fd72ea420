/*
 * Drives a TextEditBuffer directly, with no window or scene: one test walks a single buffer
 * through caret moves, insertions and deletions, and the other feeds it malformed bytes and a
 * character limit. The caret is a byte offset into UTF-8 text, while moves, deletions, Length and
 * the limit work in whole characters.
 */
#include "engine/ui/controls/TextEditBuffer.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(TextEditBufferTest, EditsWholeCharactersAroundTheCaret) {
    TextEditBuffer buffer;
    buffer.Insert("h\xC3\xA9llo");  // "héllo"
    buffer.MoveHome();
    buffer.MoveRight();
    buffer.MoveRight();
    EXPECT_EQ(buffer.Caret(), 3u) << "é is two bytes";
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.Text(), "hllo");
    EXPECT_TRUE(buffer.Insert("\xF0\x9F\x8D\x8E"));  // an apple, four bytes
    // Length counts characters: h, the apple and llo make 5, though the text holds 8 bytes.
    EXPECT_EQ(buffer.Length(), 5u);
    buffer.MoveLeft();
    EXPECT_EQ(buffer.Caret(), 1u);
    EXPECT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "hllo");
    buffer.MoveEnd();
    EXPECT_FALSE(buffer.Delete());
    buffer.SetCaret(2);
    EXPECT_EQ(buffer.Caret(), 2u);
    buffer.SetText("\xC3\xA9\xC3\xA9");
    // Byte 3 is the second byte of the second é, which starts at byte 2.
    buffer.SetCaret(3);
    EXPECT_EQ(buffer.Caret(), 2u) << "a caret inside a character moves to its start";
    buffer.MoveHome();
    EXPECT_FALSE(buffer.Backspace());
}

TEST(TextEditBufferTest, DropsMalformedBytesAndControlsAndKeepsTheLimit) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"a\nb\tc\x7F", "abc"},
        {"\xC3", ""},                          // cut short
        {"\xC0\xAF", ""},                      // overlong '/'
        {"\xED\xA0\x80", ""},                  // a surrogate
        {"\xF4\x90\x80\x80", ""},              // past U+10FFFF
        {"x\xC2\x85y", "xy"},                  // a C1 control
        {"\xFF\xE2\x82\xAC", "\xE2\x82\xAC"},  // a stray byte before a euro sign
    };
    for (const Case& c : cases) {
        TextEditBuffer buffer;
        buffer.Insert(c.typed);
        EXPECT_EQ(buffer.Text(), c.kept) << testing::PrintToString(c.typed);
    }
    TextEditBuffer limited;
    limited.SetCharacterLimit(3);
    limited.SetText("ab\xC3\xA9\xC3\xA9");
    EXPECT_EQ(limited.Text(), "ab\xC3\xA9");
    EXPECT_FALSE(limited.Insert("z"));
    // SetText left the caret at the end, so this removes the é and frees one place.
    limited.Backspace();
    // One place is free: x goes in, yz is dropped, and the result is still true.
    EXPECT_TRUE(limited.Insert("xyz"));
    EXPECT_EQ(limited.Text(), "abx");
    limited.SetCharacterLimit(2);
    EXPECT_EQ(limited.Text(), "ab");
}
