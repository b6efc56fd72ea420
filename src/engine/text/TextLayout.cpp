/*
 * Update turns marked-up text into quads in three steps: Shape produces glyphs, break data and
 * paragraphs measured in ems, ChooseSize settles the em size, and Place breaks the lines at that
 * size and positions everything. Because shaping is in ems, trying another size or box only breaks
 * lines again. The preferred-size queries share the shaping cache and the scratch lines with
 * Update but leave the finished quads and lines alone.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// How far bold glyphs grow on each side, in ems; their advance grows by twice this.
constexpr float kBoldDilation = 0.03f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr int kBestFitSteps = 12;

// Field units per em: the field goes from 0 to 1 across twice the spread.
constexpr float kFieldPerEm = static_cast<float>(GlyphAtlas::kEmTexels) / (2 * GlyphAtlas::kSpread);

// With best fit, `size` plays no part, so only maxSize is checked. NaN fails the comparison with
// 0, and infinity fails isfinite.
bool Usable(const TextSettings& s) {
    if (!s.font) return false;
    if (s.bestFit) return s.maxSize > 0 && std::isfinite(s.maxSize);
    return s.size > 0 && std::isfinite(s.size);
}

Vec4 Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

}  // namespace

bool TextLayout::Update(std::string_view newText, const TextSettings& newSettings) {
    // The quads hold uvs into the atlas page, so a new atlas generation makes them stale even when
    // text and settings are the same.
    const bool sameAtlas = !newSettings.font || newSettings.font->Atlas().Generation() == atlasGeneration;
    if (laidOut && sameAtlas && newText == text && newSettings == settings) return false;
    // Taken before anything is cleared: going from one empty layout to another reports no change,
    // while losing existing quads does.
    const bool hadQuads = !quads.empty();
    laidOut = true;
    text.assign(newText);
    settings = newSettings;
    if (!Usable(settings)) {
        Clear();
        return hadQuads;
    }
    Shape(text, *settings.font, settings.richText);
    fontSize = ChooseSize();
    Place();
    // Read after Place, whose added glyphs may change the generation; an earlier value would make
    // the next call lay out again for nothing.
    atlasGeneration = settings.font->Atlas().Generation();
    return true;
}

void TextLayout::Clear() {
    quads.clear();
    placed.clear();
    lines.clear();
    ranges.clear();
    // A size of 0 also makes Uniforms return its defaults. The shaping cache is kept, as it has
    // its own key.
    fontSize = 0;
    size = {0, 0};
    fits = true;
}

void TextLayout::Shape(std::string_view source, Font& font, bool tags) {
    if (shapedFont == &font && shapedTags == tags && shapedText == source) return;
    shapedText.assign(source);
    shapedFont = &font;
    shapedTags = tags;
    rich.Parse(source, tags);
    shaped.clear();
    paragraphs.clear();
    const std::string& visible = rich.Visible();
    // Each newline ends a paragraph, so "a\n" gives two, the second an empty range. Text with
    // nothing visible gives none.
    for (size_t start = 0; !visible.empty();) {
        const size_t newline = visible.find('\n', start);
        const size_t end = newline == std::string::npos ? visible.size() : newline;
        // Leaves out the '\r' of a "\r\n" ending: in "ab\r\ncd" the newline is at 3, so the first
        // paragraph shapes 2 bytes.
        const size_t length = end - start - (end > start && visible[end - 1] == '\r' ? 1 : 0);
        const auto first = static_cast<uint32_t>(shaped.size());
        if (length > 0) font.Shape(visible, start, length, shaped);
        paragraphs.emplace_back(first, static_cast<uint32_t>(shaped.size()));
        if (newline == std::string::npos) break;
        start = newline + 1;
    }

    breaks.clear();
    glyphSpans.clear();
    // breaks and glyphSpans run parallel to shaped: one index serves all three.
    for (size_t i = 0; i < shaped.size(); ++i) {
        const uint32_t cluster = shaped[i].cluster;
        const auto span = static_cast<uint32_t>(rich.SpanAt(cluster));
        const bool space = visible[cluster] == ' ' || visible[cluster] == '\t';
        // Spaces have no outline to thicken, so they keep their plain advance inside bold text.
        const bool bold = rich.Spans()[span].bold && !space;
        // Glyphs that share a cluster show the same characters; only the first of them is marked
        // as a start.
        const bool clusterStart = i == 0 || shaped[i - 1].cluster != cluster;
        breaks.push_back({shaped[i].advance + (bold ? 2 * kBoldDilation : 0), space, clusterStart});
        glyphSpans.push_back(span);
    }
}

// Breaks all paragraphs at `maxWidth` ems into `out` and returns the widest line, in ems.
float TextLayout::MeasureWidth(float maxWidth, std::vector<LineRange>& out) const {
    out.clear();
    for (const auto& [begin, end] : paragraphs) BreakParagraph(breaks, begin, end, maxWidth, out);
    float widest = 0;
    for (const LineRange& line : out) widest = std::max(widest, line.width);
    return widest;
}

// The first line takes ascender to descender, and each further line adds one line advance. With
// ascender 0.9, descender -0.2, line height 1.2 and spacing 1, three lines at size 10 are (1.1 +
// 2.4) * 10 = 35 high.
float TextLayout::Height(const TextSettings& s, float em, size_t lineCount) const {
    if (lineCount == 0) return 0;
    const Font& font = *s.font;
    const float lineAdvance = font.LineHeight() * s.lineSpacing;
    return (font.Ascender() - font.Descender() + lineAdvance * static_cast<float>(lineCount - 1)) * em;
}

bool TextLayout::FitsAt(float em) {
    const Vec2 box = settings.box;
    // Breaking works in ems, so the box is divided by the size: 200 units at size 20 allow 10 ems.
    // The lines go into scratch, which leaves `ranges` to Place.
    const float widest = MeasureWidth(settings.wrap ? box.x / em : kUnlimited, scratch) * em;
    // Absorbs rounding, so that text exactly as large as the box still fits; a 200 by 50 box
    // allows 0.02 units.
    const float slack = 1e-4f * std::max(1.0f, std::max(box.x, box.y));
    return widest <= box.x + slack && Height(settings, em, scratch.size()) <= box.y + slack;
}

// Bisects for the largest fitting size: with greedy breaking, fewer lines never need a larger box, so fitting is
// monotonic in the size.
float TextLayout::ChooseSize() {
    if (!settings.bestFit) {
        fits = FitsAt(settings.size);
        return settings.size;
    }
    float high = settings.maxSize;
    // Keeps the low end above 0, since FitsAt divides by it, and no higher than maxSize when
    // minSize exceeds it.
    float low = std::clamp(settings.minSize, high * 1e-3f, high);
    fits = true;
    if (FitsAt(high)) return high;
    if (!FitsAt(low)) {
        fits = false;
        return low;
    }
    // low has passed the test and high has failed it at every step, so returning low gives a size
    // that fits. From 16 to 72, twelve halvings leave a gap of 56 / 4096, about 0.014.
    for (int step = 0; step < kBestFitSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        (FitsAt(middle) ? low : high) = middle;
    }
    return low;
}

void TextLayout::Place() {
    quads.clear();
    placed.clear();
    lines.clear();
    const float em = fontSize;
    // Breaks again at the chosen size, because scratch holds the lines of the last size tried,
    // which may have been rejected.
    const float widest = MeasureWidth(settings.wrap ? settings.box.x / em : kUnlimited, ranges) * em;
    const float height = Height(settings, em, ranges.size());
    size = {widest, height};

    // Every glyph goes into the atlas before any uv is computed: adding one may resize the page.
    Font& font = *settings.font;
    atlasGlyphs.clear();
    // Spaces get a null entry: they move the pen but need no atlas room and no quad.
    for (size_t i = 0; i < shaped.size(); ++i)
        atlasGlyphs.push_back(breaks[i].space ? nullptr : font.Glyph(shaped[i].glyph));

    // The y of the text's upper edge, with y up. In a box 50 high, text 30 high starts at 50, 40
    // or 30 for top, middle and bottom.
    const float top = settings.verticalAlign == TextVerticalAlign::Top      ? settings.box.y
                      : settings.verticalAlign == TextVerticalAlign::Middle ? (settings.box.y + height) * 0.5f
                                                                            : height;
    const float lineAdvance = font.LineHeight() * settings.lineSpacing * em;
    for (size_t k = 0; k < ranges.size(); ++k) {
        const LineRange& range = ranges[k];
        const float width = range.width * em;
        TextLine line{range.begin, range.end - range.begin, 0, top - font.Ascender() * em - lineAdvance * k, width};
        // Text wider than the box sticks out equally on both sides: width 120 in a box of 100
        // starts at -10.
        if (settings.align == TextAlign::Center) line.x = (settings.box.x - width) * 0.5f;
        if (settings.align == TextAlign::Right) line.x = settings.box.x - width;
        float pen = line.x;
        for (uint32_t i = range.begin; i < range.end; ++i) {
            const float advance = breaks[i].advance * em;
            placed.push_back({rich.SourceOffset(shaped[i].cluster), static_cast<uint32_t>(k), pen, advance});
            if (atlasGlyphs[i] && atlasGlyphs[i]->HasInk()) PlaceQuad(i, Vec2(pen, line.baseline));
            pen += advance;
        }
        lines.push_back(line);
    }
    // Comes last, since it copies the quads of all lines.
    AddShadows();
}

// Puts a moved copy of every quad in front of them all.
void TextLayout::AddShadows() {
    if (settings.shadow.color.a <= 0) return;
    const size_t count = quads.size();
    quads.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The plain quad is copied to the second half before the first one is moved, so the front
        // copy keeps its place.
        quads[count + i] = quads[i];
        quads[i].position.x += settings.shadow.offset.x;
        quads[i].position.y += settings.shadow.offset.y;
        quads[i].shadow = true;
    }
}

void TextLayout::PlaceQuad(size_t index, Vec2 pen) {
    const float em = fontSize;
    const AtlasGlyph& glyph = *atlasGlyphs[index];
    const TextSpan& span = rich.Spans()[glyphSpans[index]];
    // A bold glyph's advance grew by twice the dilation; moving it right by one dilation splits
    // that evenly between its sides.
    const Vec2 origin = pen + shaped[index].offset * em + Vec2(span.bold ? kBoldDilation * em : 0, 0);
    GlyphQuad quad;
    quad.position = {origin.x + glyph.offset.x * em, origin.y + glyph.offset.y * em, glyph.extent.x * em,
                     glyph.extent.y * em};
    const GlyphAtlas& atlas = settings.font->Atlas();
    const Vec2 page(static_cast<float>(atlas.Width()), static_cast<float>(atlas.Height()));
    quad.uv = {glyph.texel.x / page.x, glyph.texel.y / page.y, glyph.size.x / page.x, glyph.size.y / page.y};
    const Color& base = settings.color;
    // A colour tag replaces the colour but takes the alpha of the settings, so fading the text
    // fades tagged parts too.
    quad.color = span.colored ? span.color.WithAlpha(base.a) : base;
    quad.bold = span.bold;
    quads.push_back(quad);
}

TextUniforms TextLayout::Uniforms() const {
    TextUniforms uniforms;
    if (!Usable(settings) || fontSize <= 0) return uniforms;
    // Dividing by the font size turns local units into ems, and kFieldPerEm turns ems into field
    // units.
    const float fieldPerUnit = kFieldPerEm / fontSize;
    uniforms.boldShift = kBoldDilation * kFieldPerEm;
    // The outline and the shadow's blur stay inside the field, which ends at 0 and 1.
    const float room = 0.5f - uniforms.boldShift - 0.02f;
    uniforms.outlineWidth = std::clamp(settings.outline.width * fieldPerUnit, 0.0f, room);
    uniforms.outlineColor = Premultiplied(settings.outline.color);
    // The outline takes its share of the room first, and the blur gets what is left.
    uniforms.shadowSoftness = std::clamp(settings.shadow.softness * fieldPerUnit, 0.0f, room - uniforms.outlineWidth);
    uniforms.shadowColor = Premultiplied(settings.shadow.color);
    return uniforms;
}

// Ignores the box and the wrap setting, so only newlines break lines.
float TextLayout::PreferredWidth(std::string_view source, const TextSettings& s) {
    if (!Usable(s)) return 0;
    Shape(source, *s.font, s.richText);
    return MeasureWidth(kUnlimited, scratch) * (s.bestFit ? s.maxSize : s.size);
}

float TextLayout::PreferredHeight(std::string_view source, const TextSettings& s, float width) {
    if (!Usable(s)) return 0;
    Shape(source, *s.font, s.richText);
    const float em = s.bestFit ? s.maxSize : s.size;
    // Called for the number of lines it leaves in scratch; the width is not needed.
    MeasureWidth(s.wrap ? width / em : kUnlimited, scratch);
    return Height(s, em, scratch.size());
}

}  // namespace Engine
