/*
 * Reads and writes RGBA pictures through libpng's simplified interface and converts their alpha
 * form in place. Load reads a whole file and passes it to Decode; Save takes its bytes from
 * EncodePng and writes them out. Each decode or encode has its own PngSession, which holds
 * libpng's state and words its errors, and failures leave as FileError with the caller's name for
 * the picture.
 */
#include "platform/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/Files.h"

namespace Engine {
namespace {

// Larger than any texture a GL ES 3 device takes, and small enough that a forged header cannot ask for gigabytes.
constexpr png_uint_32 kMostSide = 16384;

// Frees what libpng holds for a read or a write on every way out, thrown or not.
struct PngSession {
    png_image image;

    // libpng requires a zeroed structure with its version set before the first call.
    PngSession() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngSession() { png_image_free(&image); }
    // A copy would share libpng's internal pointer and free it twice.
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;

    std::string Message(std::string_view what) const {
        std::string text(what);
        if (image.message[0]) text.append(": ").append(image.message);
        return text;
    }
};

// libpng gets a bare pointer and trusts the width and height, so the pixel count must match
// exactly: 2 x 2 needs 16 bytes.
void CheckConsistent(const Image& image, const std::filesystem::path& file, std::string_view what) {
    if (image.width <= 0 || image.height <= 0 || static_cast<unsigned>(image.width) > kMostSide ||
        static_cast<unsigned>(image.height) > kMostSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        throw FileError(file, std::string("cannot ") + std::string(what) + " an empty or inconsistent image");
    }
}

}  // namespace

Image Image::Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0)};
}

Image Image::Load(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.string());
}

Image Image::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    const std::filesystem::path file(name);
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        throw FileError(file, "cannot read the image: not a PNG file");
    }
    PngSession png;
    // Reads only the header, so the size can be checked before room for the pixels is made.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        throw FileError(file, png.Message("cannot read the image"));
    }
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMostSide || png.image.height > kMostSide) {
        throw FileError(file, "cannot read the image: " + std::to_string(png.image.width) + "x" +
                                  std::to_string(png.image.height) + " pixels is too large");
    }
    // Set between the two read steps, it makes libpng convert grey, palette and 16-bit files to
    // 8-bit RGBA.
    png.image.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.image.width);
    image.height = static_cast<int>(png.image.height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    // A row stride of 0 means rows packed without gaps, as `pixels` holds them.
    if (!png_image_finish_read(&png.image, nullptr, image.pixels.data(), 0, nullptr)) {
        throw FileError(file, png.Message("cannot read the image"));
    }
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    CheckConsistent(*this, file, "save");
    // Encoded before the file is opened, so a failed encoding leaves an existing file untouched.
    const std::vector<uint8_t> png = EncodePng(file.string());
    // Screenshots and sheets for people to look at: a plain write, without the sync of an atomic replace.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the last bytes, so the test below covers a failed opening, write or flush.
    out.close();
    if (!out) throw FileError(file, "cannot save the image");
}

std::vector<uint8_t> Image::EncodePng(std::string_view name) const {
    const std::filesystem::path file(name);
    CheckConsistent(*this, file, "encode");
    PngSession png;
    png.image.width = static_cast<png_uint_32>(width);
    png.image.height = static_cast<png_uint_32>(height);
    png.image.format = PNG_FORMAT_RGBA;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        throw FileError(file, png.Message("cannot encode the image"));
    }
    std::vector<uint8_t> out(size);
    // `size` goes in as the room available and comes back as the bytes written, to which `out` is
    // then cut.
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw FileError(file, png.Message("cannot encode the image"));
    }
    out.resize(size);
    return out;
}

// Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
void Image::Premultiply() {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
}

// The way back is not exact, since 8 bits lose detail: that 100 at alpha 128 gives (25500 + 64) /
// 128 = 199, not 200. The cap at 255 matters when a colour is larger than its alpha, as 200 at
// alpha 100 would give 510.
void Image::Unpremultiply() {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] =
                alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (pixels[i + c] * 255 + alpha / 2) / alpha));
    }
}

}  // namespace Engine
