#pragma once
#include <filesystem>

#include "platform/Image.h"

namespace Engine::AtlasTool {

/// Reads a PNG or WebP picture (told apart by its first bytes) as straight-alpha RGBA. A missing, damaged or
/// unsupported file throws std::runtime_error naming it.
Image LoadPicture(const std::filesystem::path& file);

}  // namespace Engine::AtlasTool
