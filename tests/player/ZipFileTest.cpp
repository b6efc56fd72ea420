// The save archive: what goes in comes out, and any damage is refused so that an older copy is tried.
#include <gtest/gtest.h>

#include "player/storage/ZipFile.h"

namespace {

using Dravik::SaveDictionary;
using Dravik::ZipFile;

// Checks the save archive from both sides: entries written by ZipFile::Save must come back through
// Load, and wrong passwords, damaged bytes and archives past the limits must be refused. The
// sample mixes an empty value, text beyond ASCII, a long run that compresses well and a key with a
// file extension. Most tests treat the archive as a closed box, while the header test walks its
// raw bytes with Read16 and Read32. The last test covers the order of SaveDictionary, on which
// comparing entries one by one relies.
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
    // The key loses its extension on the way through, so "notes.txt" comes back as "notes". It was
    // the last entry, so removing it and adding the new name keeps the expected order.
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
    // The half archive has lost its whole tail. Cutting 10 bytes leaves 12 of the 22 that the end
    // record needs.
    std::vector<Case> cases{{"wrong password", good, "other"},
                            {"cut inside an entry", {good.begin(), good.begin() + good.size() / 2}, "secret"},
                            {"cut before the end record", {good.begin(), good.end() - 10}, "secret"},
                            {"empty", {}, "secret"}};
    auto flipped = good;
    // The exclusive or with 0x55 turns four bits over, so the byte is certain to differ from the
    // original.
    flipped[flipped.size() / 3] ^= 0x55;
    cases.push_back({"a flipped byte", flipped, "secret"});
    for (const auto& c : cases) {
        ZipFile read;
        EXPECT_FALSE(read.Load(&c.bytes, c.password)) << c.what;
    }
    ZipFile none;
    EXPECT_FALSE(none.Load(nullptr, "secret"));
}

// Zip numbers are little-endian: the bytes 50 4b read as 0x4b50. `at` throws past the end, so a
// bad offset fails the test instead of reading foreign memory.
uint32_t Read16(const std::vector<uint8_t>& bytes, size_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; }
// The low half comes first: 50 4b 05 06 gives 0x4b50 and 0x0605, joined to 0x06054b50.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// Every entry names itself in UTF-8 (flag bit 11, ASCII names too) in both of its headers, and the central directory
// says version 5.1 made on MS-DOS.
TEST(ZipFileTest, TheHeadersFlagUtf8NamesAndTheVersionMadeBy) {
    const auto bytes = ZipFile::Save(Sample(), "secret");
    // An end record without a comment is exactly 22 bytes long, so it starts that far from the
    // end. The signature check below confirms it.
    const size_t end = bytes.size() - 22;
    ASSERT_EQ(Read32(bytes, end), 0x06054b50u);
    const uint32_t count = Read16(bytes, end + 10);
    ASSERT_EQ(count, Sample().Size());
    // Offset 16 of the end record holds the start of the central directory, from which the loop
    // steps from header to header.
    size_t at = Read32(bytes, end + 16);
    for (uint32_t i = 0; i < count; ++i) {
        ASSERT_EQ(Read32(bytes, at), 0x02014b50u);
        // The low byte 51 means version 5.1 and the high byte 0 means MS-DOS, so the whole field
        // equals 51.
        EXPECT_EQ(Read16(bytes, at + 4), 51u);
        EXPECT_TRUE(Read16(bytes, at + 8) & 0x0800);
        // Each central header stores at offset 42 where the entry's local header begins. The flags
        // sit at offset 6 there, not 8, because a local header has no field for the version made
        // by.
        const size_t local = Read32(bytes, at + 42);
        ASSERT_EQ(Read32(bytes, local), 0x04034b50u);
        EXPECT_TRUE(Read16(bytes, local + 6) & 0x0800);
        // A central header has 46 fixed bytes followed by name, extra field and comment, whose
        // lengths stand at 28, 30 and 32.
        at += 46 + Read16(bytes, at + 28) + Read16(bytes, at + 30) + Read16(bytes, at + 32);
    }
}

// Past its limits an archive is damage, found before its data is inflated; at them it reads whole.
TEST(ZipFileTest, ArchivesPastTheLimitsAreRefused) {
    constexpr size_t MiB = size_t(1) << 20;
    // The number in the key keeps the entries distinct; with equal keys Set would replace the
    // value and the count would stay at one.
    auto many = [](size_t count, size_t size) {
        SaveDictionary entries;
        for (size_t i = 0; i < count; ++i) entries.Set("k" + std::to_string(i), std::string(size, 'x'));
        return entries;
    };
    // 4095 small entries and the big one make exactly 4096, and the big one is exactly 8 MiB. In
    // the last case below, five entries of 7 MiB each pass the limit for one entry but add up to
    // 35 MiB.
    SaveDictionary atLimits = many(4095, 10);
    atLimits.Set("big", std::string(8 * MiB, 'y'));
    const struct {
        const char* what;
        SaveDictionary entries;
        bool reads;
    } cases[] = {{"4096 entries, one of 8 MiB", atLimits, true},
                 {"4097 entries", many(4097, 1), false},
                 {"an entry past 8 MiB", many(1, 8 * MiB + 1), false},
                 {"more than 32 MiB together", many(5, 7 * MiB), false}};
    for (const auto& c : cases) {
        const auto bytes = ZipFile::Save(c.entries, "secret");
        ZipFile read;
        EXPECT_EQ(read.Load(&bytes, "secret"), c.reads) << c.what;
        if (c.reads) {
            EXPECT_EQ(static_cast<const SaveDictionary&>(read), c.entries) << c.what;
        }
    }
}

TEST(SaveDictionaryTest, KeysKeepTheirFirstPlaceAndARemovedKeyComesBackLast) {
    SaveDictionary entries;
    for (const char* key : {"a", "b", "c", "d"}) entries.Set(key, key);
    // Setting an existing key changes its value in place, so "b" stays ahead of "c". "a" is
    // removed before it is set again, so it goes to the end.
    entries.Set("b", "again");
    EXPECT_TRUE(entries.Remove("a"));
    EXPECT_FALSE(entries.Remove("a"));
    entries.Set("a", "back");
    std::vector<SaveDictionary::Entry> expected{{"b", "again"}, {"c", "c"}, {"d", "d"}, {"a", "back"}};
    EXPECT_EQ(std::vector<SaveDictionary::Entry>(entries.begin(), entries.end()), expected);
    // Removing "a" moved the later entries forward, so this checks that lookup by key still finds
    // the right one.
    EXPECT_EQ(*entries.Find("c"), "c");
    EXPECT_EQ(*entries.Find("a"), "back");
    EXPECT_EQ(entries.Find("x"), nullptr);
}

}  // namespace
