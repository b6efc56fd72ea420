#include "platform/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void SaveScreenshotPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::runtime_error(
            fmt::format("{}: {} bytes are not a {}x{} RGBA image", path, rgba.size(), width, height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", path, SDL_GetError()));
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(fmt::format("{}: cannot write the PNG: {}", path, IMG_GetError()));
}

}  // namespace Engine
