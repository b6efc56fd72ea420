/*
 * Turns rasterized sprites and their packing into the files of one atlas. ComposeAtlas makes the
 * premultiplied picture and DescribeAtlas the matching JSON, both pairing sprites[i] with
 * packing.rects[i]; WriteAtlas then stores the two. Colours stay premultiplied until the PNG copy
 * is made.
 */
#include "atlas/AtlasWriter.h"

#include <fmt/format.h>

#include "platform/Files.h"
#include "platform/TextureFile.h"

#include <algorithm>
#include <cstring>

namespace Engine::AtlasTool {

// Needs a packing made with AtlasPadding, as the loops write that far outside each rect.
Image ComposeAtlas(const std::vector<RasterSprite>& sprites, const Packing& packing) {
    Image atlas = Image::Blank(packing.width, packing.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Image& image = sprites[i].image;
        const PixelRect& rect = packing.rects[i];
        for (int y = -AtlasPadding; y < rect.height + AtlasPadding; ++y) {
            // Clamping repeats the border pixels: for a picture 10 wide, x runs from -2 to 11,
            // where -2 and -1 read column 0 and 10 and 11 read column 9.
            const int sourceY = std::clamp(y, 0, image.height - 1);
            for (int x = -AtlasPadding; x < rect.width + AtlasPadding; ++x) {
                const int sourceX = std::clamp(x, 0, image.width - 1);
                std::memcpy(atlas.Pixel(rect.x + x, rect.y + y), image.Pixel(sourceX, sourceY), 4);
            }
        }
    }
    return atlas;
}

// Names are inserted without JSON escaping; this works because the manifest's name rules admit no
// quotes or backslashes.
std::string DescribeAtlas(const std::string& name, const std::vector<RasterSprite>& sprites, const Packing& packing) {
    std::string text =
        fmt::format("{{\"name\":\"{}\",\"size\":[{},{}],\"sprites\":{{", name, packing.width, packing.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const RasterSprite& sprite = sprites[i];
        const PixelRect& rect = packing.rects[i];
        text += fmt::format("{}\n\"{}\":{{\"rect\":[{},{},{},{}]", i == 0 ? "" : ",", sprite.entry->name, rect.x,
                            rect.y, rect.width, rect.height);
        if (sprite.trimmed) {
            text += fmt::format(",\"trim\":[{},{},{},{}]", sprite.trimLeft, sprite.trimBottom, sprite.fullWidth,
                                sprite.fullHeight);
        }
        text += fmt::format(",\"pivot\":[{},{}]", sprite.pivot[0], sprite.pivot[1]);
        if (sprite.border != std::array<int, 4>{0, 0, 0, 0}) {
            text += fmt::format(",\"border\":[{},{},{},{}]", sprite.border[0], sprite.border[1], sprite.border[2],
                                sprite.border[3]);
        }
        text += fmt::format(",\"ppu\":{}}}", sprite.entry->ppu);
    }
    // A plain string, not a format string, so both braces are written: one closes "sprites", the
    // other the whole object.
    text += "\n}}\n";
    return text;
}

void WritePng(const std::filesystem::path& file, const Image& picture) {
    const std::vector<std::uint8_t> png = picture.EncodePng(file.string());
    WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void WriteAtlas(const std::filesystem::path& folder, const std::string& name, const Image& picture,
                const std::string& description) {
    TextureFile::Write(folder / (name + ".texture"), picture.width, picture.height, picture.pixels);
    // The texture above needs premultiplied pixels, so the conversion works on a copy.
    Image straight = picture;
    straight.Unpremultiply();
    WritePng(folder / (name + ".png"), straight);
    WriteFileAtomically(folder / (name + ".json"), description);
}

}  // namespace Engine::AtlasTool
