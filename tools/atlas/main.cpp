#include "atlas/AtlasBuilder.h"
#include "atlas/ContactSheet.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace {

std::string Join(const std::vector<std::string>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine::AtlasTool;
    CLI::App app("Rasterises and packs the sprites of a manifest into atlases (NAME.png + NAME.json).");
    BuildOptions options;
    std::filesystem::path sheet;
    app.add_option("--manifest", options.manifest, "the sprite manifest")->required();
    app.add_option("--art", options.artFolder, "the folder SVG paths are relative to (default: the manifest's)");
    app.add_option("--emoji", options.emojiFolder, "the folder of emoji pictures named by code point")->required();
    app.add_option("--out", options.outputFolder, "where NAME.png and NAME.json go")->required();
    app.add_option("--cache", options.cacheFolder, "where the input hashes are kept")->required();
    app.add_option("--max-size", options.maxSide, "the largest atlas side in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--sheet", sheet, "also write every atlas side by side into this PNG, for looking at");
    CLI11_PARSE(app, argc, argv);
    if (options.artFolder.empty()) {
        options.artFolder = options.manifest.parent_path();
    }

    try {
        AtlasBuilder builder(options);
        const BuildReport report = builder.Run();
        std::printf("atlases built: %s; unchanged: %s", Join(report.built).c_str(), Join(report.unchanged).c_str());
        if (!report.removed.empty()) {
            std::printf("; removed: %s", Join(report.removed).c_str());
        }
        std::printf("\n");
        if (!sheet.empty()) {
            std::vector<std::filesystem::path> pictures;
            for (const auto& name : builder.Atlases()) {
                pictures.push_back(options.outputFolder / (name + ".png"));
            }
            WriteContactSheet(pictures, sheet);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendwick-atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
