#pragma once
#include "base/Math.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"
#include "engine/text/TextShader.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One glyph to draw. Positions are in the text rectangle's local units with its lower left corner at (0, 0), y up.
/// `uv` gives the atlas uv at the corners of `position` (uv.x, uv.y at its lower left). With a shadow, all shadow
/// quads come first, so that no shadow falls on a neighbouring glyph.
struct GlyphQuad {
    Rect position;
    Rect uv;
    /// Straight alpha; the shader wants it premultiplied.
    Color color;
    bool bold = false;
    bool shadow = false;
};

/// Where each shaped glyph went, for carets and hit tests: spaces and glyphs without ink are here too.
struct PlacedGlyph {
    /// Byte offset in the marked-up text of the first character the glyph shows.
    uint32_t sourceOffset = 0;
    uint32_t line = 0;
    /// Pen position and advance in local units.
    float x = 0;
    float advance = 0;
};

/// One line: its glyphs in Glyphs(), its left end and baseline in local units, and its width without end spaces.
struct TextLine {
    uint32_t firstGlyph = 0, glyphCount = 0;
    float x = 0, baseline = 0, width = 0;
};

/// Lays out UTF-8 text in a rectangle: shaping, wrapping, alignment, best fit and the colour and bold tags, giving
/// quads that sample the font's atlas (adding the glyphs it lacks). Without a font, or with a size that is not
/// positive, the layout is empty. Laying out the same text with the same settings again costs nothing.
class TextLayout {
public:
    /// Lays out `text`; returns true when the quads changed since the last call.
    bool Update(std::string_view text, const TextSettings& settings);

    std::span<const GlyphQuad> Quads() const { return quads; }
    std::span<const PlacedGlyph> Glyphs() const { return placed; }
    std::span<const TextLine> Lines() const { return lines; }
    /// The em size used: `size`, or the one best fit chose.
    float FontSize() const { return fontSize; }
    /// Width of the widest line and height from the first line's ascender to the last line's descender.
    Vec2 Size() const { return size; }
    /// False when the text is wider or taller than the box (with best fit: even at the smallest size).
    bool Fits() const { return fits; }
    /// Shader uniforms for the outline, shadow and bold of this layout.
    TextUniforms Uniforms() const;

    /// Width of the text without wrapping (at maxSize with best fit): the preferred width for layout groups.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    /// Height of the text wrapped at `width`.
    float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

private:
    void Shape(std::string_view text, Font& font, bool tags);
    float MeasureWidth(float maxWidth, std::vector<LineRange>& out) const;
    float Height(const TextSettings& s, float em, size_t lineCount) const;
    bool FitsAt(float em);
    float ChooseSize();
    void Place();
    void PlaceQuad(size_t index, Vec2 pen);
    void AddShadows();
    void Clear();

    // Shaped text, valid for shapedText, shapedFont and shapedTags.
    RichText rich;
    std::vector<ShapedGlyph> shaped;
    std::vector<BreakGlyph> breaks;
    std::vector<uint32_t> glyphSpans;
    std::vector<std::pair<uint32_t, uint32_t>> paragraphs;
    std::string shapedText;
    Font* shapedFont = nullptr;
    bool shapedTags = false;

    // The layout, valid for text, settings and atlasGeneration.
    bool laidOut = false;
    std::string text;
    TextSettings settings;
    uint32_t atlasGeneration = 0;
    float fontSize = 0;
    Vec2 size{0, 0};
    bool fits = true;
    std::vector<LineRange> ranges;
    std::vector<LineRange> scratch;
    std::vector<const AtlasGlyph*> atlasGlyphs;
    std::vector<GlyphQuad> quads;
    std::vector<PlacedGlyph> placed;
    std::vector<TextLine> lines;
};

}  // namespace Engine
