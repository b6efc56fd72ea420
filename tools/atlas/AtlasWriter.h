#pragma once
#include "atlas/AtlasPacker.h"
#include "atlas/SpriteRasterizer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::AtlasTool {

/// Pixels repeated around each packed picture so that filtering and mipmaps never reach a neighbour.
constexpr int AtlasPadding = 2;

/// Copies the sprites to their packed places, repeating each one's edge pixels into its padding; the result stays
/// premultiplied.
Image ComposeAtlas(const std::vector<RasterSprite>& sprites, const Packing& packing);

/// The atlas description the renderer reads: rects from the picture's top-left, trim from the whole sprite's
/// bottom-left, pivot normalised, border in pixels; trim and border only when they are not the default.
std::string DescribeAtlas(const std::string& name, const std::vector<RasterSprite>& sprites, const Packing& packing);

/// Writes straight-alpha pixels as a PNG file, atomically; FileError naming the file when that fails.
void WritePng(const std::filesystem::path& file, const Image& picture);

/// Writes NAME.texture (what the game loads: premultiplied, with its mip levels), NAME.png (straight alpha, for
/// people and tools to look at) and NAME.json into the folder, from a premultiplied picture.
void WriteAtlas(const std::filesystem::path& folder, const std::string& name, const Image& picture,
                const std::string& description);

}  // namespace Engine::AtlasTool
