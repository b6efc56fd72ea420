#include "atlas/AtlasWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <fmt/format.h>

#include "platform/TextureFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Engine::AtlasTool {

namespace {

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    auto temporary = file;
    temporary += ".part";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream.flush()) {
            throw std::runtime_error(fmt::format("{}: cannot be written", temporary.string()));
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), error.message()));
    }
}

Image ComposeAtlas(const std::vector<RasterSprite>& sprites, const Packing& packing) {
    Image atlas(packing.width, packing.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Image& image = sprites[i].image;
        const PixelRect& rect = packing.rects[i];
        for (int y = -AtlasPadding; y < rect.height + AtlasPadding; ++y) {
            const int sourceY = std::clamp(y, 0, image.height - 1);
            for (int x = -AtlasPadding; x < rect.width + AtlasPadding; ++x) {
                const int sourceX = std::clamp(x, 0, image.width - 1);
                std::memcpy(atlas.At(rect.x + x, rect.y + y), image.At(sourceX, sourceY), 4);
            }
        }
    }
    return atlas;
}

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
    text += "\n}}\n";
    return text;
}

std::string EncodePng(const Image& picture) {
    std::string png;
    if (stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, 4, picture.pixels.data(),
                               picture.width * 4) == 0) {
        throw std::runtime_error("a picture cannot be encoded as PNG");
    }
    return png;
}

void WriteAtlas(const std::filesystem::path& folder, const std::string& name, const Image& picture,
                const std::string& description) {
    TextureFile::Write(folder / (name + ".texture"), picture.width, picture.height, picture.pixels);
    Image straight = picture;
    Unpremultiply(straight);
    WriteFileAtomically(folder / (name + ".png"), EncodePng(straight));
    WriteFileAtomically(folder / (name + ".json"), description);
}

}  // namespace Engine::AtlasTool
