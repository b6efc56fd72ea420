/*
 * Checks the number types by their boundary values: shortened display texts, tolerant comparison,
 * version parsing, hashed strings and random ranges. The random draws use the shared generator
 * with a fixed seed, so they repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "base/Random.h"
#include "core/numbers/DoubleShortened.h"
#include "core/numbers/GameVersion.h"
#include "core/numbers/Pairs.h"
#include "core/numbers/ProtectedValue.h"
#include "core/numbers/StringHashed.h"

using namespace Dravik;

TEST(Numbers, ShortTextsKeepThreeDigitsAndNeverRoundUp) {
    // Digits are cut, never rounded: 1239999 shows 1.23M, not 1.24M. Values below one, negatives
    // included, show 0, and full digits with spaces last up to 999 999.
    const std::pair<double, const char*> cases[] = {
        {0.99, "0"},
        {-5, "0"},
        {7, "7"},
        {1234.9, "1 234"},
        {999999, "999 999"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {1239999, "1.23M"},
        {12345678, "12.3M"},
        {123456789, "123M"},
        {1e9, "1B"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {2.5e18, "2.5bb"},
        {1e93, "1Aa"},
        {1e300, "1???"},
        {999999999999, "999B"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(_DoubleShortenedHelper::ToStringShortened(count), text) << count;
    // The index is the power of one thousand. 1e15 is index 5 and "aa", so "zz" is 30, "Aa" is 31
    // and "Ba" is 57. 1e300 would need index 100, past the last name, and shows question marks.
    EXPECT_EQ(DoubleShortenedAttribute::numberNames()[30], "zz");
    EXPECT_EQ(DoubleShortenedAttribute::numberNames()[57], "Ba");
    EXPECT_EQ(DoubleShortenedAttribute::numberNames()[99], "Cq");
    EXPECT_EQ(ProtectedValue(1234567).ToString(), "1.23M");
}

TEST(Numbers, CountsCompareWithinEpsilonAgainstTheUsualKinds) {
    const ProtectedValue three(3);
    EXPECT_TRUE(three == 3);
    EXPECT_TRUE(three == 3.000001);
    EXPECT_TRUE(three == 3.0f);
    EXPECT_TRUE(three == ProtectedValue(3));
    EXPECT_TRUE(three == uint8_t{3});
    // The operand's type matters as well as its number: these two integer types compare unequal
    // even at 3.
    EXPECT_FALSE(three == int64_t{3});
    EXPECT_FALSE(three == int16_t{3});
    EXPECT_FALSE(three == 3.1);
    ProtectedValue count = three;
    ++count;
    count.Add(2.5);
    count.Dec(0.5);
    EXPECT_EQ(static_cast<double>(count), 6);
}

TEST(Numbers, VersionsParseAndOrder) {
    EXPECT_EQ(GameVersion("1.25"), GameVersion(1, 25));
    EXPECT_EQ(GameVersion("2").ToString(), "2.0");
    EXPECT_EQ(GameVersion("1,7"), GameVersion(1, 7));
    // A third part is ignored, and the minor part compares as a number, so 1.10 is above 1.9.
    EXPECT_EQ(GameVersion("3.1.9"), GameVersion(3, 1));
    EXPECT_LT(GameVersion("1.9"), GameVersion("1.10"));
    EXPECT_GT(GameVersion("2.0"), GameVersion("1.99"));
    for (const char* bad : {"", "x.1", "1.", "1.a", " 1"}) EXPECT_THROW(GameVersion{bad}, std::invalid_argument) << bad;
    EXPECT_FALSE(GameVersion().IsDefined());
    EXPECT_NO_THROW(GameVersion::Current());
}

TEST(Numbers, HashedTextsAndRanges) {
    const StringHashed none;
    EXPECT_EQ(none.Hash(), 0u);
    EXPECT_FALSE(StringHashed("").IsDefined());
    const StringHashed idle("Idle");
    EXPECT_TRUE(idle.IsDefined());
    EXPECT_EQ(static_cast<uint32_t>(idle), Engine::Crc32("Idle"));
    EXPECT_EQ(StringHashed::ToStrings(StringHashed::Convert({"a", "b"})), (std::vector<std::string>{"a", "b"}));

    Engine::Random::Shared().Seed(3);
    const IntPair range(3, 5);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(range.GetRandom());
    // The draw excludes the upper bound, although InRange accepts it. Equal bounds still yield
    // that one value.
    EXPECT_EQ(drawn, (std::set<int>{3, 4}));
    EXPECT_TRUE(range.InRange(5));
    EXPECT_EQ(IntPair(4, 4).GetRandom(), 4);
    const FloatPair delay(0.5f, 2);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(delay.InRange(delay.GetRandom()));
}
