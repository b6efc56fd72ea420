#include "platform/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/Files.h"

namespace Engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Image FromSurface(Surface surface, const std::filesystem::path& name) {
    if (!surface) throw FileError(name, std::string("cannot read the image: ") + SDL_GetError());
    // Pictures with alpha decode as RGBA already; converting would hold a third copy of a large atlas at once.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) throw FileError(name, std::string("cannot convert the image: ") + SDL_GetError());
    }
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    const size_t row = static_cast<size_t>(image.width) * 4;
    // Appended row by row rather than zero-filled first and overwritten.
    image.pixels.reserve(row * static_cast<size_t>(image.height));
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        image.pixels.insert(image.pixels.end(), from, from + row);
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    return image;
}

}  // namespace

Image Image::Load(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.string());
}

Image Image::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        throw FileError(std::filesystem::path(name), "cannot read the image: not a PNG file");
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw FileError(std::filesystem::path(name), "image too large");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw FileError(std::filesystem::path(name), SDL_GetError());
    SDL_ClearError();
    Surface surface(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (!surface && !*SDL_GetError()) SDL_SetError("not a PNG file");
    return FromSurface(std::move(surface), std::filesystem::path(name));
}

void Image::Save(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        throw FileError(file, "cannot save an empty or inconsistent image");
    }
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw FileError(file, SDL_GetError());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FileError(file, std::string("cannot save the image: ") + SDL_GetError());
    }
}

namespace {
// A write-only stream that appends to a byte vector.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
Sint64 StreamSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
}
// The encoder only appends; asking where it is answers the end.
Sint64 StreamSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    return whence == RW_SEEK_CUR && offset == 0 ? StreamSize(stream) : -1;
}
size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int CloseStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}
}  // namespace

std::vector<uint8_t> Image::EncodePng(std::string_view name) const {
    const std::filesystem::path file(name);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        throw FileError(file, "cannot encode an empty or inconsistent image");
    }
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw FileError(file, SDL_GetError());
    std::vector<uint8_t> out;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw FileError(file, SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = StreamSize;
    stream->seek = StreamSeek;
    stream->read = StreamRead;
    stream->write = AppendToVector;
    stream->close = CloseStream;
    stream->hidden.unknown.data1 = &out;
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        throw FileError(file, std::string("cannot encode the image: ") + SDL_GetError());
    }
    return out;
}

void Image::Premultiply() {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
}

}  // namespace Engine
