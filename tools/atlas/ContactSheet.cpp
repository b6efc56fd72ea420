/*
 * Draws atlas pictures in one row on an opaque checkerboard and saves the result as PNG. All
 * pictures are loaded first, because the sheet's size depends on every one of them.
 */
#include "atlas/ContactSheet.h"

#include "atlas/AtlasWriter.h"
#include "atlas/PictureFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine::AtlasTool {

namespace {

constexpr int Gap = 16;
constexpr int Square = 16;

}  // namespace

void WriteContactSheet(const std::vector<std::filesystem::path>& atlases, const std::filesystem::path& file) {
    std::vector<Image> pictures;
    // Starts with the left gap and adds one after each picture: widths 100 and 200 give 16 + 116 +
    // 216 = 348. An empty list leaves a bare 16×32 board.
    int width = Gap;
    int height = 0;
    for (const auto& atlas : atlases) {
        pictures.push_back(LoadPicture(atlas));
        width += pictures.back().width + Gap;
        height = std::max(height, pictures.back().height);
    }
    height += 2 * Gap;
    Image sheet = Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t shade = ((x / Square + y / Square) % 2) == 0 ? 0x8c : 0x74;
            std::uint8_t* p = sheet.Pixel(x, y);
            p[0] = shade;
            p[1] = static_cast<std::uint8_t>(shade + 8);
            p[2] = shade;
            p[3] = 255;
        }
    }
    int left = Gap;
    for (const Image& picture : pictures) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* src = picture.Pixel(x, y);
                std::uint8_t* dst = sheet.Pixel(left + x, Gap + y);
                for (int c = 0; c < 3; ++c) {
                    // Blends straight-alpha colour over the opaque board, with 127 added for
                    // rounding: 200 at alpha 128 over 140 gives 170. The sheet's own alpha stays
                    // 255.
                    dst[c] = static_cast<std::uint8_t>((src[c] * src[3] + dst[c] * (255 - src[3]) + 127) / 255);
                }
            }
        }
        left += picture.width + Gap;
    }
    WritePng(file, sheet);
}

}  // namespace Engine::AtlasTool
