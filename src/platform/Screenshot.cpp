/*
 * Refuses a pixel buffer whose length disagrees with its dimensions before Image saves it.
 */
#include "platform/Screenshot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/Image.h"

namespace Engine {

void SaveScreenshotPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Signs are tested before the casts, which would wrap negatives; widening first avoids int
    // overflow. A 2x3 image needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::runtime_error(
            fmt::format("{}: {} bytes are not a {}x{} RGBA image", path, rgba.size(), width, height));
    const Image image{width, height, rgba};
    image.Save(path);
}

}  // namespace Engine
