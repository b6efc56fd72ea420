#pragma once
#include "base/Math.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine {

/// One glyph of shaped text, in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    /// Byte offset in the shaped text of the first character this glyph shows.
    uint32_t cluster = 0;
    float advance = 0;
    Vec2 offset{0, 0};
};

/// A scalable font: its metrics, shaping (kerning and the rules of each script) and the atlas of its glyphs.
/// Constructing one from bytes that are not a usable font throws std::runtime_error naming the file. A character
/// the font lacks shows as the font's missing-glyph shape and is logged once as a warning.
class Font {
public:
    /// Reads a TrueType or OpenType file.
    static std::unique_ptr<Font> Load(const std::string& path);
    /// `name` is used in messages, usually the file it came from.
    Font(std::vector<uint8_t> bytes, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    /// Distances from the baseline in ems: up to the top of the tallest letters, down (negative) to the lowest.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    /// Baseline to baseline in ems.
    float LineHeight() const { return lineHeight; }

    bool Has(char32_t character) const;
    /// Advance of one character in ems, without kerning; 0 when the font lacks it.
    float Advance(char32_t character) const;

    /// Shapes `text[start, start + length)` as one left-to-right line (UTF-8; the rest of `text` is context) and
    /// appends its glyphs to `out`. Clusters are byte offsets into `text`.
    void Shape(std::string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out);

    /// The glyph's place in the atlas, rendered on first use; null when the atlas has no room for it.
    const AtlasGlyph* Glyph(uint32_t glyph);
    const GlyphAtlas& Atlas() const { return atlas; }
    GlyphAtlas& Atlas() { return atlas; }

private:
    struct Faces;

    void ReportMissing(std::string_view text, size_t start, size_t length);
    void Outline(uint32_t glyph);

    std::vector<uint8_t> bytes;
    std::string name;
    std::unique_ptr<Faces> faces;
    float ascender = 0, descender = 0, lineHeight = 0;
    GlyphAtlas atlas;
    DistanceField field;
    std::unordered_set<char32_t> reportedMissing;
};

}  // namespace Engine
