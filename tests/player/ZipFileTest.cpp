// The save archive: what goes in comes out, and any damage is refused so that an older copy is tried.
#include <gtest/gtest.h>

#include "player/storage/ZipFile.h"

namespace {

using Dravik::SaveDictionary;
using Dravik::ZipFile;

SaveDictionary Sample() {
    SaveDictionary entries;
    entries.Set("lvl", "12");
    entries.Set("empty", "");
    entries.Set("nick", "Mörwen ✿");
    entries.Set("cdt", std::string(5000, 'x'));
    entries.Set("notes.txt", "kept");
    return entries;
}

TEST(ZipFileTest, ARoundTripGivesBackEveryEntry) {
    const auto bytes = ZipFile::Save(Sample(), "secret");
    ZipFile read;
    ASSERT_TRUE(read.Load(&bytes, "secret"));
    SaveDictionary expected = Sample();
    expected.Remove("notes.txt");
    expected.Set("notes", "kept");
    EXPECT_EQ(static_cast<const SaveDictionary&>(read), expected);

    // A save without entries is an archive too.
    const auto none = ZipFile::Save(SaveDictionary(), "secret");
    ZipFile empty;
    EXPECT_TRUE(empty.Load(&none, "secret"));
    EXPECT_TRUE(empty.Empty());
}

TEST(ZipFileTest, DamageOfEveryKindIsRefused) {
    const auto good = ZipFile::Save(Sample(), "secret");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* password;
    };
    std::vector<Case> cases{{"wrong password", good, "other"},
                            {"cut inside an entry", {good.begin(), good.begin() + good.size() / 2}, "secret"},
                            {"cut before the end record", {good.begin(), good.end() - 10}, "secret"},
                            {"empty", {}, "secret"}};
    auto flipped = good;
    flipped[flipped.size() / 3] ^= 0x55;
    cases.push_back({"a flipped byte", flipped, "secret"});
    for (const auto& c : cases) {
        ZipFile read;
        EXPECT_FALSE(read.Load(&c.bytes, c.password)) << c.what;
    }
    ZipFile none;
    EXPECT_FALSE(none.Load(nullptr, "secret"));
}

}  // namespace
