#pragma once
#include <filesystem>
#include <vector>

namespace Engine::AtlasTool {

/// The square sizes a desktop looks for an application icon at.
const std::vector<int>& IconSizes();

/// Renders one SVG as `NAME.png` at every icon size into the desktop's folder layout below `folder`
/// (`16x16/apps/NAME.png`, …). Throws ManifestError or std::runtime_error naming the file.
void WriteIcons(const std::filesystem::path& svg, const std::filesystem::path& folder, const std::string& name);

}  // namespace Engine::AtlasTool
