/*
 * Writes textures to a temporary folder and reads them back through TextureFile. A file holds a
 * picture and its halved levels, each cut into bands of rows that Read hands to a callback in
 * order. The tests check the levels and bands, reading just a range of them, the rounding when
 * halving, and the errors for broken files. Two of them use the same 70 x 130 picture, whose 11
 * bands give the numbers expected there.
 */
#include "platform/TextureFile.h"

#include <gtest/gtest.h>

#include <random>

#include "TempFolder.h"
#include "platform/Files.h"

namespace Engine {
namespace {

using Pixels = std::vector<uint8_t>;

Pixels Noise(int width, int height) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 generator(7);
    Pixels pixels(static_cast<size_t>(width) * height * 4);
    for (auto& value : pixels) value = static_cast<uint8_t>(generator());
    return pixels;
}

TEST(TextureFile, GivesBackEveryLevelBandByBand) {
    Testing::TempFolder temp;
    // Wider than tall and odd, so that levels halve unevenly and level 0 needs three bands.
    constexpr int kWidth = 70, kHeight = 130;
    const Pixels original = Noise(kWidth, kHeight);
    TextureFile::Write(temp / "a.texture", kWidth, kHeight, original);

    const TextureFile file(temp / "a.texture");
    EXPECT_EQ(file.Width(), kWidth);
    EXPECT_EQ(file.Height(), kHeight);
    ASSERT_EQ(file.Levels(), 8) << "130, 65, 32, 16, 8, 4, 2 and 1 rows";
    std::vector<Pixels> levels(8);
    // The row at which each level's next band has to start.
    std::vector<int> nextRow(8, 0);
    int lastLevel = 0;
    file.Read([&](int level, int row, int rows, const uint8_t* pixels) {
        // An ASSERT in here leaves only this call of the lambda; the read goes on.
        ASSERT_GE(level, lastLevel) << "levels come in order";
        lastLevel = level;
        EXPECT_EQ(row, nextRow[size_t(level)]) << "bands of a level follow each other";
        EXPECT_LE(rows, TextureFile::kBandRows);
        nextRow[size_t(level)] += rows;
        // Width and height halve separately and stop at 1: at level 7 the height is 130 >> 7 = 1,
        // while 70 >> 7 would be 0.
        const size_t bytes = size_t(std::max(1, kWidth >> level)) * size_t(rows) * 4;
        levels[size_t(level)].insert(levels[size_t(level)].end(), pixels, pixels + bytes);
    });
    EXPECT_EQ(levels[0], original);
    for (int level = 1; level < 8; ++level) {
        EXPECT_EQ(nextRow[size_t(level)], std::max(1, kHeight >> level)) << level;
        // Level 0 was compared with the original, and each further level with the half of the one
        // before, so the whole chain is covered.
        EXPECT_EQ(levels[size_t(level)],
                  TextureFile::HalfSize(std::max(1, kWidth >> (level - 1)), std::max(1, kHeight >> (level - 1)),
                                        levels[size_t(level - 1)]))
            << level;
    }
}

TEST(TextureFile, ReadsARangeOfBandsAsTheWholeReadGivesThem) {
    Testing::TempFolder temp;
    constexpr int kWidth = 70, kHeight = 130;
    TextureFile::Write(temp / "a.texture", kWidth, kHeight, Noise(kWidth, kHeight));
    const TextureFile file(temp / "a.texture");
    ASSERT_EQ(file.BandCount(), 11u) << "three bands of level 0, two of level 1, one of each smaller level";
    EXPECT_EQ(file.FirstBand(0), 0u);
    EXPECT_EQ(file.FirstBand(1), 3u);
    EXPECT_EQ(file.FirstBand(2), 5u);
    // One past the last level gives the band count, so a level's bands run from FirstBand(level)
    // up to FirstBand(level + 1).
    EXPECT_EQ(file.FirstBand(8), 11u);

    // One call of the receiver, with its pixels copied so that bands can be compared after the
    // read.
    struct Got {
        int level, row, rows;
        Pixels pixels;
        bool operator==(const Got&) const = default;
    };
    const auto read = [&](size_t first, size_t end) {
        std::vector<Got> got;
        file.Read(
            [&](int level, int row, int rows, const uint8_t* pixels) {
                const size_t bytes = size_t(std::max(1, kWidth >> level)) * size_t(rows) * 4;
                got.push_back({level, row, rows, Pixels(pixels, pixels + bytes)});
            },
            first, end);
        return got;
    };
    // An end beyond the last band is cut back to the band count.
    const std::vector<Got> all = read(0, SIZE_MAX);
    ASSERT_EQ(all.size(), file.BandCount());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(file.BandBytes(i), all[i].pixels.size()) << i;
    // Ranges in the middle and at the end, one band long and several, give the same bands as the whole read.
    for (const auto& [first, end] : {std::pair<size_t, size_t>{3, 5}, {4, 5}, {5, 11}, {10, 99}}) {
        const std::vector<Got> part = read(first, end);
        EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + long(first),
                               all.begin() + long(std::min(end, all.size()))))
            << first << ".." << end;
        EXPECT_EQ(part.size(), std::min(end, all.size()) - first);
    }
    // A range that starts at the end calls the receiver not once.
    EXPECT_TRUE(read(11, 13).empty());
}

TEST(TextureFile, HalvingAveragesFourPixelsAndRoundsHalfToEven) {
    struct Case {
        uint8_t a, b, c, d, mean;
    };
    // The sums 2, 6, 3 and 1 divided by four are 0.5, 1.5, 0.75 and 0.25. The two halves go to the
    // even neighbour, 0 and 2; the others go to the nearest, 1 and 0.
    for (const Case& c : {Case{1, 1, 0, 0, 0},
                          {3, 3, 0, 0, 2},
                          {1, 1, 1, 0, 1},
                          {1, 0, 0, 0, 0},
                          {255, 255, 255, 254, 255},
                          {10, 20, 30, 40, 25}}) {
        const Pixels square = {c.a, 0, 0, 255, c.b, 0, 0, 255, c.c, 0, 0, 255, c.d, 0, 0, 255};
        EXPECT_EQ(TextureFile::HalfSize(2, 2, square), (Pixels{c.mean, 0, 0, 255}))
            << int(c.a) << " " << int(c.b) << " " << int(c.c) << " " << int(c.d);
    }
    // An odd column is left out rather than read past the edge; a single row averages with itself.
    const Pixels row = {10, 0, 0, 0, 30, 0, 0, 0, 200, 0, 0, 0};
    // The columns 10 and 30 give 20, and the 200 in the third has no partner.
    EXPECT_EQ(TextureFile::HalfSize(3, 1, row), (Pixels{20, 0, 0, 0}));
    // 3 x 2 pixels need 24 bytes and the row has 12.
    EXPECT_THROW(TextureFile::HalfSize(3, 2, row), std::invalid_argument);
}

TEST(TextureFile, ABrokenFileIsAnErrorNamingIt) {
    Testing::TempFolder temp;
    TextureFile::Write(temp / "good.texture", 8, 8, Noise(8, 8));
    const std::string good = ReadFile(temp / "good.texture");
    std::string otherVersion = good;
    // The version follows the four bytes that mark the file, low byte first.
    otherVersion[4] = 2;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The header takes 24 bytes, so a file of 30 ends inside the band table. One byte too few or
    // too many must be noticed as well, already on opening.
    const Case cases[] = {
        {"png.texture", "\x89PNG\r\n\x1a\n and more", "not a texture file"},
        {"empty.texture", "", "not a texture file"},
        {"version.texture", otherVersion, "texture file version 2"},
        {"short.texture", good.substr(0, good.size() - 1), "bytes where its band table needs"},
        {"long.texture", good + "x", "bytes where its band table needs"},
        {"table.texture", good.substr(0, 30), "cut off in its band table"},
    };
    for (const Case& c : cases) {
        WriteFileAtomically(temp / c.name, c.bytes);
        try {
            TextureFile file(temp / c.name);
            ADD_FAILURE() << c.name << " opened";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(TextureFile(temp / "none.texture"), FileError);
    // 2 x 2 pixels need 16 bytes. Unlike HalfSize, Write reports this as a FileError.
    EXPECT_THROW(TextureFile::Write(temp / "odd.texture", 2, 2, Pixels(15)), FileError);
}

// The next band is decompressed on another thread while the receiver takes one: a fault on either side still ends
// the read with that fault, after the bands before it.
TEST(TextureFile, ADamagedBandOrAFailingReceiverEndsTheReadWithItsFault) {
    Testing::TempFolder temp;
    constexpr int kWidth = 70, kHeight = 130;
    TextureFile::Write(temp / "good.texture", kWidth, kHeight, Noise(kWidth, kHeight));
    std::string damaged = ReadFile(temp / "good.texture");
    // The bands follow the header's six words and the table's word a band; the second band is overwritten.
    const auto word = [&](size_t at) {
        // Puts a word together low byte first. The cast to uint8_t comes first because a negative
        // char would otherwise fill the upper bits with ones.
        return uint32_t(uint8_t(damaged[at])) | uint32_t(uint8_t(damaged[at + 1])) << 8 |
               uint32_t(uint8_t(damaged[at + 2])) << 16 | uint32_t(uint8_t(damaged[at + 3])) << 24;
    };
    // The bands start at 24 + 11 * 4 = 68. The table gives each band's stored size, so word(24)
    // skips band 0 and word(28) is the length of band 1.
    const size_t second = 24 + 11 * 4 + word(24);
    // Sizes and table stay right, so the file opens and the damage comes out only when the band is
    // decompressed.
    std::fill(damaged.begin() + std::ptrdiff_t(second), damaged.begin() + std::ptrdiff_t(second + word(28)), '\xff');
    WriteFileAtomically(temp / "damaged.texture", damaged);

    int handed = 0;
    try {
        TextureFile(temp / "damaged.texture").Read([&](int, int, int, const uint8_t*) { ++handed; });
        ADD_FAILURE() << "the damaged band was read";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("band 1 is damaged"), std::string::npos) << e.what();
    }
    // Band 0 was delivered before the fault, and nothing after it.
    EXPECT_EQ(handed, 1);

    handed = 0;
    const TextureFile good(temp / "good.texture");
    // The receiver's own exception must reach the caller with its type kept, and no fourth band
    // may be handed over.
    EXPECT_THROW(good.Read([&](int, int, int, const uint8_t*) {
        if (++handed == 3) throw std::runtime_error("the device is gone");
    }),
                 std::runtime_error);
    EXPECT_EQ(handed, 3);
}

}  // namespace
}  // namespace Engine
