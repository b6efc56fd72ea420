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
    EXPECT_EQ(rgba.pixels, (Pixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 255, 255, 255, 0}));
    // A file without alpha comes out opaque.
    Image rgb = Image::Load(Testing::TestData("pair_rgb.png"));
    EXPECT_EQ(rgb.pixels, (Pixels{10, 20, 30, 255, 200, 100, 50, 255}));
}

TEST(Image, SavesWhatItLoads) {
    Testing::TempFolder temp;
    Image image{3, 2, {}};
    for (int i = 0; i < 24; ++i) image.pixels.push_back(static_cast<uint8_t>(i * 11));
    image.Save(temp / "shot.png");
    Image back = Image::Load(temp / "shot.png");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(Image, ErrorsNameTheFile) {
    Testing::TempFolder temp;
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
    Image broken{2, 2, {1, 2, 3, 4}};
    EXPECT_NE(message([&] { broken.Save(temp / "broken.png"); }).find("broken.png"), std::string::npos);
}

TEST(Image, PremultipliesRoundingToNearest) {
    Image image{5, 1, {255, 128, 0, 128, 200, 100, 50, 51, 9, 9, 9, 0, 7, 8, 9, 255, 1, 1, 1, 1}};
    image.Premultiply();
    EXPECT_EQ(image.pixels, (Pixels{128, 64, 0, 128, 40, 20, 10, 51, 0, 0, 0, 0, 7, 8, 9, 255, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace Engine
