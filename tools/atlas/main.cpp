/*
 * Command line front end that does one of two jobs: with --icon it only writes the application
 * icons, otherwise it builds the atlases, prints a summary and can add a contact sheet. Options
 * are parsed first, then the icon job gets its chance, and only after that are the atlas options
 * checked. The exit code is 0 on success, 1 when the work throws and 2 when needed atlas options
 * are missing.
 */
#include "atlas/AtlasBuilder.h"
#include "atlas/ContactSheet.h"
#include "atlas/IconWriter.h"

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
    std::filesystem::path sheet, icon, iconFolder;
    app.add_option("--manifest", options.manifest, "the sprite manifest");
    app.add_option("--art", options.artFolder, "the folder SVG paths are relative to (default: the manifest's)");
    app.add_option("--emoji", options.emojiFolder, "the folder of emoji pictures named by code point");
    app.add_option("--out", options.outputFolder, "where NAME.png and NAME.json go");
    app.add_option("--cache", options.cacheFolder, "where the input hashes are kept");
    app.add_option("--max-size", options.maxSide, "the largest atlas side in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--sheet", sheet, "also write every atlas side by side into this PNG, for looking at");
    app.add_option("--icon", icon, "instead, render this SVG as the application icon at every desktop size");
    app.add_option("--icon-out", iconFolder, "where the icon's SIZExSIZE/apps/mendwick.png go");
    // The macro returns from main by itself on --help or a bad option, for example a --max-size
    // outside 64 to 8192.
    CLI11_PARSE(app, argc, argv);
    if (!icon.empty()) {
        try {
            WriteIcons(icon, iconFolder.empty() ? std::filesystem::path(".") : iconFolder, "mendwick");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mendwick-atlas: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    // Checked by hand rather than marked as required in the parser, since an --icon run does
    // without them.
    if (options.manifest.empty() || options.emojiFolder.empty() || options.outputFolder.empty() ||
        options.cacheFolder.empty()) {
        std::fprintf(stderr, "mendwick-atlas: --manifest, --emoji, --out and --cache are needed to build atlases\n");
        return 2;
    }
    if (options.artFolder.empty()) {
        // content/art/sprites.json gives content/art; a bare sprites.json has no parent, so the
        // folder stays empty.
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
        // Runs after the build because it reads the PNGs from the output folder. A failure here
        // still exits with 1, although the summary is already printed.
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
