/*
 * Copies glyph fields into one page of texels and remembers where each went. Add asks the packer
 * for a place, growing the page until one is found or the limit is reached, then copies the rows
 * and widens the dirty area for the next upload. Packer and pixel array must keep the same size,
 * because the packer's width serves as the row stride.
 */
#include "engine/text/GlyphAtlas.h"

#include "base/Log.h"
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cstring>

namespace Engine {

GlyphAtlas::GlyphAtlas(std::string name, int size, int maxSize)
    : name(std::move(name)),
      packer(size, size),
      maxSize(std::max(size, maxSize)),
      pixels(static_cast<size_t>(size) * size, 0) {}

// Map elements keep their address when others are added, so the returned pointer stays good as the
// atlas fills.
const AtlasGlyph* GlyphAtlas::Find(uint32_t glyph) const {
    auto it = glyphs.find(glyph);
    return it == glyphs.end() ? nullptr : &it->second;
}

const AtlasGlyph* GlyphAtlas::Add(uint32_t glyph, const DistanceField& field) {
    return Add(glyph, field.Origin(), IVec2(field.Width(), field.Height()), field.Pixels().data());
}

const AtlasGlyph* GlyphAtlas::Add(uint32_t glyph, IVec2 origin, IVec2 size, const uint8_t* source) {
    AtlasGlyph entry;
    entry.size = size;
    entry.offset = Vec2(origin) / static_cast<float>(kEmTexels);
    entry.extent = Vec2(entry.size) / static_cast<float>(kEmTexels);
    if (entry.HasInk()) {
        // The gap is reserved but not copied: a 20x30 field takes 21x31, leaving an empty column
        // on its right and an empty row above.
        std::optional<IVec2> place = packer.Insert(entry.size.x + kGap, entry.size.y + kGap);
        while (!place && Grow()) place = packer.Insert(entry.size.x + kGap, entry.size.y + kGap);
        if (!place) {
            if (!reportedFull)
                Log::Error("{}: the glyph atlas is full at {}x{}; glyph {} and later ones are not drawn", name, Width(),
                           Height(), glyph);
            reportedFull = true;
            return nullptr;
        }
        entry.texel = *place;
        for (int row = 0; row < entry.size.y; ++row)
            std::memcpy(&pixels[static_cast<size_t>(entry.texel.y + row) * Width() + entry.texel.x],
                        source + static_cast<size_t>(row) * entry.size.x, static_cast<size_t>(entry.size.x));
        MarkDirty({entry.texel.x, entry.texel.y, entry.size.x, entry.size.y});
    }
    // Inkless glyphs are stored as well, so Find knows them next time.
    return &glyphs.insert_or_assign(glyph, entry).first->second;
}

bool GlyphAtlas::Grow() {
    const int oldWidth = Width(), oldHeight = Height();
    if (oldWidth >= maxSize && oldHeight >= maxSize) return false;
    const int width = std::min(oldWidth * 2, maxSize), height = std::min(oldHeight * 2, maxSize);
    // A wider page has a longer stride, so old rows are moved one by one; texel positions stay
    // valid.
    std::vector<uint8_t> grown(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < oldHeight; ++row)
        std::memcpy(&grown[static_cast<size_t>(row) * width], &pixels[static_cast<size_t>(row) * oldWidth],
                    static_cast<size_t>(oldWidth));
    pixels = std::move(grown);
    packer.Grow(width, height);
    ++generation;
    dirty = {0, 0, width, height};
    return true;
}

// Keeps one bounding box, which may include unchanged texels: 10x10 areas at (0,0) and (20,5)
// become 30x15 at (0,0).
void GlyphAtlas::MarkDirty(AtlasRegion region) {
    if (dirty.Empty()) {
        dirty = region;
        return;
    }
    const int right = std::max(dirty.x + dirty.width, region.x + region.width);
    const int top = std::max(dirty.y + dirty.height, region.y + region.height);
    dirty.x = std::min(dirty.x, region.x);
    dirty.y = std::min(dirty.y, region.y);
    dirty.width = right - dirty.x;
    dirty.height = top - dirty.y;
}

}  // namespace Engine
