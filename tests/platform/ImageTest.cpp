/*
 * Checks Image against PNG files with known pixels, then its saving, its errors and its alpha
 * arithmetic. Pixels are compared as one flat run of bytes, four to a pixel in RGBA order, top row
 * first. Input that can't be read or written must end in a FileError whose text has the file's
 * name.
 */
#include "platform/Image.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "TestData.h"
#include "platform/Files.h"

namespace Engine {
namespace {

using Pixels = std::vector<uint8_t>;

TEST(Image, LoadsRowsTopFirstAsRgba) {
    Image rgba = Image::Load(Testing::TestData("corners_rgba.png"));
    EXPECT_EQ(rgba.width, 2);
    EXPECT_EQ(rgba.height, 2);
    // The last corner is white with alpha 0 and keeps its white, so loading does not premultiply.
    EXPECT_EQ(rgba.pixels, (Pixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 255, 255, 255, 0}));
    // A file without alpha comes out opaque.
    Image rgb = Image::Load(Testing::TestData("pair_rgb.png"));
    EXPECT_EQ(rgb.pixels, (Pixels{10, 20, 30, 255, 200, 100, 50, 255}));
}

TEST(Image, SavesWhatItLoads) {
    Testing::TempFolder temp;
    Image image{3, 2, {}};
    // 3 x 2 pixels take 24 bytes. The largest value is 23 * 11 = 253, so none wraps and no two are
    // alike, and a swapped row or channel would show.
    for (int i = 0; i < 24; ++i) image.pixels.push_back(static_cast<uint8_t>(i * 11));
    image.Save(temp / "shot.png");
    Image back = Image::Load(temp / "shot.png");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(Image, ErrorsNameTheFile) {
    Testing::TempFolder temp;
    // Gives back the FileError's text. A call that throws nothing yields a text without the file's
    // name, so the search in the expectation fails; another kind of exception escapes and fails
    // the test.
    auto message = [](auto&& fn) -> std::string {
        try {
            fn();
        } catch (const FileError& e) {
            return e.what();
        }
        return "no FileError";
    };
    uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_NE(message([&] { Image::Decode(junk, "art/junk.png"); }).find("art/junk.png"), std::string::npos);
    EXPECT_NE(message([&] { Image::Load(temp / "none.png"); }).find("none.png"), std::string::npos);
    Image image{1, 1, {1, 2, 3, 4}};
    EXPECT_NE(message([&] { image.Save(temp / "no" / "shot.png"); }).find("no/shot.png"), std::string::npos);
    // 2 x 2 pixels need 16 bytes and only 4 are here, so the save must be refused.
    Image broken{2, 2, {1, 2, 3, 4}};
    EXPECT_NE(message([&] { broken.Save(temp / "broken.png"); }).find("broken.png"), std::string::npos);
}

// Damaged files from the disk: each is refused with the file's name, and none reaches the pixels.
TEST(Image, RefusesDamagedFilesNamingThem) {
    const std::string good = ReadFile(Testing::TestData("corners_rgba.png"));
    auto bytesOf = [](std::string text) { return Pixels(text.begin(), text.end()); };
    // A header claiming 20000x20000 pixels: the width and height are rewritten and the header's checksum made right.
    Pixels huge = bytesOf(good);
    const size_t header = 12;  // signature, then the header's length
    for (size_t side : {header + 4, header + 8}) {
        // 0x4e20 is 20000, stored high byte first as PNG numbers are.
        huge[side] = 0, huge[side + 1] = 0, huge[side + 2] = 0x4e, huge[side + 3] = 0x20;
    }
    // PNG's CRC-32 covers the chunk's type and data, 4 + 13 = 17 bytes, but not its length. With a
    // stale checksum the file could be refused for that and not for its size.
    uint32_t crc = 0xffffffff;
    for (size_t i = header; i < header + 17; ++i) {
        crc ^= huge[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i) huge[header + 17 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    Pixels flipped = bytesOf(good);
    flipped[flipped.size() / 2] ^= 0x5a;

    // The header ends at byte 33: 8 of signature, 4 of length, 17 checked bytes and 4 of checksum.
    const std::pair<const char*, Pixels> cases[] = {
        {"signature only", Pixels(good.begin(), good.begin() + 8)},
        {"cut after the header", Pixels(good.begin(), good.begin() + 33)},
        {"cut in the pixels", Pixels(good.begin(), good.end() - 20)},
        {"a flipped byte", flipped},
        {"too large", huge},
    };
    for (const auto& [what, bytes] : cases) {
        try {
            Image::Decode(bytes, "art/damaged.png");
            ADD_FAILURE() << what << ": decoded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("art/damaged.png"), std::string::npos) << what;
        }
    }
}

TEST(Image, PremultipliesAndBackRoundingToNearest) {
    // Each colour becomes colour * alpha / 255: 128 at alpha 128 gives 64.25, so 64, and 200 at
    // alpha 51 gives 40. Going back, 64 * 255 / 128 is 127.5 and must round up to 128.
    Image image{5, 1, {255, 128, 0, 128, 200, 100, 50, 51, 9, 9, 9, 0, 7, 8, 9, 255, 1, 1, 1, 1}};
    image.Premultiply();
    EXPECT_EQ(image.pixels, (Pixels{128, 64, 0, 128, 40, 20, 10, 51, 0, 0, 0, 0, 7, 8, 9, 255, 0, 0, 0, 1}));
    // What covers little comes back as near as its alpha allows; what is clear comes back black.
    image.Unpremultiply();
    EXPECT_EQ(image.pixels, (Pixels{255, 128, 0, 128, 200, 100, 50, 51, 0, 0, 0, 0, 7, 8, 9, 255, 0, 0, 0, 1}));
    EXPECT_EQ(Image::Blank(2, 3).pixels, Pixels(24, 0));
}

}  // namespace
}  // namespace Engine
