/*
 * Pins down the text helpers by example: price grouping, trimming, splitting, Unicode and URL
 * escapes, MD5, a time stamp and Base64. Most tests hold a table of inputs with the exact result
 * and print the input when a row fails. Base64 goes further: Encode and Decode are run against
 * each other, then Decode is fed randomly damaged text, where only the length of the result can be
 * checked.
 */
#include "core/tools/StringUtils.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "platform/Clock.h"

using Dravik::StringUtils;

namespace {

// The iterator pair selects the range constructor, so "" gives an empty vector, and characters
// above 0x7F become 128 to 255 even where char is signed.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(StringUtils, FormatsPricesInGroupsOfThree) {
    // The last row is INT32_MIN, written as a subtraction because 2147483648 does not fit an int.
    // Its negation does not fit either, so formatting must not simply flip the sign. Digits above
    // the millions stay in one group.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1005, "1 005"},
        {12005, "12 005"},
        {1000000, "1 000 000"},
        {25040300, "25 040 300"},
        {-1500, "-1 500"},
        {-7, "-7"},
        {-2147483647 - 1, "-2147 483 648"},
    };
    for (const auto& [price, text] : cases) EXPECT_EQ(StringUtils::formatPrice(price), text) << price;
}

TEST(StringUtils, TrimsAndLowersOnlyAsciiAndLeavesOtherBytes) {
    const std::pair<const char*, const char*> trims[] = {
        {"", ""}, {" \t\r\n", ""}, {"  Key ", "Key"}, {"a b", "a b"}, {"\u00a0x\u00a0", "\u00a0x\u00a0"}};
    for (const auto& [text, trimmed] : trims) EXPECT_EQ(StringUtils::Trim(text), trimmed) << text;
    EXPECT_EQ(StringUtils::ToLower("Energy_FULL 42"), "energy_full 42");
    // These are Cyrillic letters with a capital first; lowering works on ASCII alone, so the
    // capital stays.
    EXPECT_EQ(StringUtils::ToLower("\u0415\u0434\u0430"), "\u0415\u0434\u0430");
    EXPECT_TRUE(StringUtils::IsBlank(" \t\n"));
    EXPECT_FALSE(StringUtils::IsBlank(" . "));
}

TEST(StringUtils, SplitsAtEverySeparatorKeepingEmptyPieces) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"town", {"town"}},
        {"town/Interface/Board", {"town", "Interface", "Board"}},
        {"/a//b/", {"", "a", "", "b", ""}},
    };
    // The number of pieces is the number of separators plus one: "/a//b/" has four and gives five,
    // and "" gives a single empty piece.
    for (const auto& [text, pieces] : cases) EXPECT_EQ(StringUtils::Split(text, '/'), pieces) << text;
}

TEST(StringUtils, ResolvesUnicodeEscapes) {
    EXPECT_EQ(StringUtils::UnicodeToCharacter("caf\\u00e9"), "caf\xC3\xA9");
    // Without a lowercase escape the text is returned as it is.
    EXPECT_EQ(StringUtils::UnicodeToCharacter("caf\\U00e9"), "caf\\U00e9");
    // Once a lowercase escape is present, both cases resolve.
    EXPECT_EQ(StringUtils::UnicodeToCharacter("\\u0041\\U0042"), "AB");
    // An escape needs four hex digits; with three it stays as written, and so do other escapes
    // such as \n.
    EXPECT_EQ(StringUtils::UnicodeToCharacter("\\u00e"), "\\u00e");
    EXPECT_EQ(StringUtils::UnicodeToCharacter("a\\nb\\u004"), "a\\nb\\u004");
    // The two halves of a surrogate pair join into one character: 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600, four bytes in UTF-8. A half without its partner becomes U+FFFD, and the text after
    // it is kept.
    EXPECT_EQ(StringUtils::UnicodeToCharacter("\\ud83d\\ude00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(StringUtils::UnicodeToCharacter("\\ud83d!"), "\xEF\xBF\xBD!");
}

TEST(StringUtils, Md5IsLowercaseHexOfTextAndSalt) {
    EXPECT_EQ(StringUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The salt is appended to the text before hashing, so "a" with "bc" hashes "abc".
    EXPECT_EQ(StringUtils::Md5Sum("a", "bc"), StringUtils::Md5Sum("abc"));
}

TEST(StringUtils, EscapesUrlsWithPercentTwentyForBlanks) {
    // A plus sign must be escaped too, since form decoding reads it as a blank. The é takes two
    // escapes, one for each UTF-8 byte.
    EXPECT_EQ(StringUtils::EscapeURL("Hi there+you/é"), "Hi%20there%2Byou%2F%C3%A9");
    EXPECT_EQ(StringUtils::FixSlashes("a\\b/c\\"), "a/b/c/");
}

TEST(StringUtils, TimeCountsSecondsSinceYearOne) {
    Engine::SteppedClock clock(0);  // 1970-01-01T00:00:00 UTC
    // From 0001-01-01 to 1970-01-01 there are 719162 days, times 86400 seconds.
    EXPECT_EQ(StringUtils::time(clock), "62135596800");
}

TEST(StringUtils, Base64RoundTripsAndAcceptsMissingPadding) {
    // Lengths of one, two and three bytes cover two, one and no padding characters.
    for (std::string_view text : {"", "a", "ab", "abc", "abcd", "any carnal pleasure."}) {
        const std::string encoded = StringUtils::Encode(text);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(StringUtils::Decode(encoded), Bytes(text)) << encoded;
        std::string unpadded = encoded;
        while (!unpadded.empty() && unpadded.back() == '=') unpadded.pop_back();
        EXPECT_EQ(StringUtils::Decode(unpadded), Bytes(text)) << unpadded;
    }
    // The bits of FF FE split into 63, 63 and 56, which also reaches the slash at the end of the
    // alphabet.
    EXPECT_EQ(StringUtils::Encode("\xff\xfe"), "//4=");
}

TEST(StringUtils, LenientBase64NeverReadsOutsideTheAlphabet) {
    // A foreign character counts as 0 ("A"), and a lone last character is dropped.
    EXPECT_EQ(StringUtils::Decode("Q\x80=="), StringUtils::Decode("QA=="));
    EXPECT_EQ(StringUtils::Decode("QUJD\xff"), Bytes("ABC"));
    // One character carries six bits, too few for a byte.
    EXPECT_EQ(StringUtils::Decode("Q"), std::vector<uint8_t>{});
    EXPECT_EQ(StringUtils::Decode("===="), std::vector<uint8_t>{});
    EXPECT_FALSE(StringUtils::DecodeStrict("QUJD\xff"));
    EXPECT_FALSE(StringUtils::DecodeStrict("QQ==QQ=="));
}

TEST(StringUtils, DamagedBase64NeverCrashes) {
    // Random damage to a real save text: flipped bytes, cuts and stray padding. Under the sanitizers this shows
    // that no reading leaves the text or the table.
    Engine::Random random(20261228);
    std::string payload;
    for (int i = 0; i < 300; ++i) payload += static_cast<char>(random.Range(0, 256));
    const std::string clean = StringUtils::Encode(payload);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = clean;
        const int edits = random.Range(1, 8);
        for (int e = 0; e < edits && !damaged.empty(); ++e) {
            // The position is used as an index, so Range must leave out its upper bound. The loop
            // stops once the text is empty, as there is no position left to pick.
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(damaged.size())));
            switch (random.Range(0, 4)) {
                case 0: damaged[at] = static_cast<char>(random.Range(0, 256)); break;
                case 1: damaged.resize(at); break;
                case 2: damaged.insert(at, "="); break;
                default: damaged.erase(at, 1); break;
            }
        }
        const auto bytes = StringUtils::Decode(damaged);
        // Four characters carry three bytes; the extra one allows for rounding.
        EXPECT_LE(bytes.size(), damaged.size() * 3 / 4 + 1);
    }
}

}  // namespace
