/*
 * Loads a picture file whole and picks the decoder by content, so the file's extension does not
 * matter. WebP is decoded here with libwebp; everything else goes to Image::Decode.
 */
#include "atlas/PictureFile.h"

#include <fmt/format.h>
#include <webp/decode.h>

#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/Files.h"
#include "platform/Image.h"

namespace Engine::AtlasTool {
namespace {

// A WebP file starts with "RIFF", four size bytes, then "WEBP"; the length test keeps both
// comparisons inside the data.
bool IsWebp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

Image DecodeWebp(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    int width = 0, height = 0;
    // The decoder's buffer must be released with WebPFree, which the pointer also does when the
    // check below throws.
    std::unique_ptr<std::uint8_t, decltype(&WebPFree)> decoded(
        WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height), WebPFree);
    if (!decoded || width <= 0 || height <= 0) {
        throw std::runtime_error(fmt::format("{}: cannot read the picture: a damaged WebP file", file.string()));
    }
    Image image = Image::Blank(width, height);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size());
    return image;
}

}  // namespace

Image LoadPicture(const std::filesystem::path& file) {
    const std::string content = ReadFile(file);
    // The span only views content, which therefore has to live until decoding is done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
    if (IsWebp(bytes)) return DecodeWebp(bytes, file);
    return Image::Decode(bytes, file.string());
}

}  // namespace Engine::AtlasTool
