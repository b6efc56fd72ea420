#pragma once
#include <filesystem>
#include <vector>

namespace Engine::AtlasTool {

/// Lays the given atlas pictures side by side over a checkerboard, so that white, cream and shadowed sprites all show,
/// and writes the sheet as PNG. Throws std::runtime_error naming a picture that does not load.
void WriteContactSheet(const std::vector<std::filesystem::path>& atlases, const std::filesystem::path& file);

}  // namespace Engine::AtlasTool
