#pragma once
#include "base/Math.h"
#include "engine/text/RectPacker.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class DistanceField;

/// Where a glyph's field lies in the atlas page and where it goes relative to the pen. Glyphs without ink (spaces)
/// have a zero size and take no room.
struct AtlasGlyph {
    IVec2 texel{0, 0};
    IVec2 size{0, 0};
    /// Lower left corner of the field relative to the pen, and its size, in ems.
    Vec2 offset{0, 0};
    Vec2 extent{0, 0};

    bool HasInk() const { return size.x > 0 && size.y > 0; }
};

/// A texel area of the page.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

/// One font's signed distance field glyphs on a single R8 page, added as text needs them. The page is uploaded as
/// GL_R8 with rows from the bottom (row 0 is v = 0), unpack alignment 1, linear filtering, clamped to the edge.
/// When the page is full it doubles up to its largest size; past that a glyph is refused and the error logged once.
class GlyphAtlas {
public:
    /// Texels per em at which glyphs are rendered, and how far (in texels) the field reaches beyond an edge.
    static constexpr int kEmTexels = 48;
    static constexpr int kSpread = 8;

    explicit GlyphAtlas(std::string name, int size = 512, int maxSize = 2048);

    const AtlasGlyph* Find(uint32_t glyph) const;
    /// Stores the field of `glyph`; returns null when there is no room left.
    const AtlasGlyph* Add(uint32_t glyph, const DistanceField& field);
    /// The same for a field made earlier: `size` texels (rows from the bottom) whose lower left corner lies at
    /// `origin` in field texels relative to the pen.
    const AtlasGlyph* Add(uint32_t glyph, IVec2 origin, IVec2 size, const uint8_t* pixels);

    int Width() const { return packer.Width(); }
    int Height() const { return packer.Height(); }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// Changes whenever the page is resized, which moves every glyph's uv.
    uint32_t Generation() const { return generation; }

    /// The area changed since the last MarkUploaded; all of it after a resize.
    AtlasRegion Dirty() const { return dirty; }
    void MarkUploaded() { dirty = {}; }

private:
    bool Grow();
    void MarkDirty(AtlasRegion region);

    // Keeps a row and a column of empty texels between neighbours, so filtering never reads another glyph.
    static constexpr int kGap = 1;

    std::string name;
    RectPacker packer;
    int maxSize;
    std::vector<uint8_t> pixels;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs;
    AtlasRegion dirty;
    uint32_t generation = 0;
    bool reportedFull = false;
};

}  // namespace Engine
