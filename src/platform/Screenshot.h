#pragma once
// Saving read-back pixels as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Writes RGBA8 pixels (rows from the top) to a PNG file. Throws std::runtime_error naming the path when the size does
/// not match the pixels or the file cannot be written.
void SaveScreenshotPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Engine
