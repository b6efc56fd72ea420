/*
 * Renders one SVG afresh at each icon size, through the same rasterizer as the atlas sprites, and
 * saves each result as PNG.
 */
#include "atlas/IconWriter.h"

#include <fmt/format.h>

#include "atlas/AtlasWriter.h"
#include "atlas/SpriteRasterizer.h"

namespace Engine::AtlasTool {

const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void WriteIcons(const std::filesystem::path& svg, const std::filesystem::path& folder, const std::string& name) {
    // The SVG's own folder serves as the art folder, so the entry needs just the bare file name.
    const SpriteRasterizer rasterizer(svg.parent_path(), {});
    for (const int size : IconSizes()) {
        SpriteEntry entry;
        entry.name = name;
        entry.file = svg.filename().string();
        entry.size = SizeOption{size, size, false};
        entry.where = fmt::format("{}: icon of {} px", svg.string(), size);
        RasterSprite sprite = rasterizer.Rasterize(entry);
        // The rasterized picture is premultiplied, while WritePng expects straight alpha.
        sprite.image.Unpremultiply();
        const std::filesystem::path file = folder / fmt::format("{0}x{0}", size) / "apps" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        WritePng(file, sprite.image);
    }
}

}  // namespace Engine::AtlasTool
