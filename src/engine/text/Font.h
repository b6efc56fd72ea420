#pragma once
#include "base/Math.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

    /// The glyph's place in the atlas, stored on first use (from the fields LoadFields took in, else rendered now);
    /// null when the atlas has no room for it.
    const AtlasGlyph* Glyph(uint32_t glyph);
    /// Renders the field of `glyph` as Glyph does, without storing it; valid until the next call.
    const DistanceField& Render(uint32_t glyph);

    /// Writes the fields of `glyphs` to `path` (a `.glyphs` file), for LoadFields. Throws FileError naming the file.
    void SaveFields(const std::filesystem::path& path, std::span<const uint32_t> glyphs);
    /// Keeps the fields of a `.glyphs` file for Glyph to store as each is first used, in the order texts ask for
    /// them, as rendered ones would be, so the atlas is laid out as without the file. FileError naming the file when
    /// it is cut off or malformed, or was made from other font bytes or at another field size; the font then keeps
    /// what it had. Returns how many fields it holds.
    size_t LoadFields(const std::filesystem::path& path);

    const GlyphAtlas& Atlas() const { return atlas; }
    GlyphAtlas& Atlas() { return atlas; }

private:
    struct Faces;

    void ReportMissing(std::string_view text, size_t start, size_t length);
    void Outline(uint32_t glyph);
    // What a `.glyphs` file names the font and the field size by.
    std::array<uint32_t, 4> FieldsIdentity() const;

    std::vector<uint8_t> bytes;
    std::string name;
    std::unique_ptr<Faces> faces;
    float ascender = 0, descender = 0, lineHeight = 0;
    GlyphAtlas atlas;
    DistanceField field;
    std::unordered_set<char32_t> reportedMissing;
    // The bytes of the `.glyphs` file and where each field lies in them.
    struct BakedField {
        IVec2 origin, size;
        size_t offset = 0;
    };
    std::string bakedBytes;
    std::unordered_map<uint32_t, BakedField> baked;
};

}  // namespace Engine
