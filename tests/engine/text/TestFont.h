#pragma once
#include "engine/text/Font.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine::Testing {

// The game's font from the installed npm packages, or a common system font when they are not installed.
inline std::string TestFontPath() {
    std::vector<std::filesystem::path> candidates;
    if (const char* content = std::getenv("MENDWICK_CONTENT"))
        candidates.push_back(std::filesystem::path(content).parent_path() /
                             "node_modules/@expo-google-fonts/nunito/400Regular/Nunito_400Regular.ttf");
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const auto& path : candidates)
        if (std::filesystem::exists(path)) return path.string();
    throw std::runtime_error("no test font: install the npm packages (./run) or fonts-dejavu-core");
}

// One font shared by the tests; its atlas fills up as they run.
inline Font& TestFont() {
    static std::unique_ptr<Font> font = Font::Load(TestFontPath());
    return *font;
}

}  // namespace Engine::Testing
