/*
 * Spreads the drawing of glyphs over many frames by routines. OnCreate settles the list of fonts,
 * and OnStart hands it to WarmAll, which starts one PrecacheFontGlyphs routine for an entry and
 * moves on a second later. Collect builds the list from the labels, using Matches to find a
 * label's group and operator< to sort the result.
 */
#include "gui/fonts/FontPrecache.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(FontPrecache)
DESCRIBE_NESTED(FontPrecache::CacheFont, FontPrecacheCacheFont)

void FontPrecache::Describe(Engine::Type<FontPrecache>& type) { type.Field("fontsUsed", &FontPrecache::fontsUsed); }

// References is not described, so entries that come from content start without labels.
void FontPrecache::CacheFont::Describe(Engine::Type<CacheFont>& type) {
    type.Field("theFont", &CacheFont::theFont);
    type.Field("size", &CacheFont::size);
    type.Field("style", &CacheFont::style);
}

FontPrecache::CacheFont::CacheFont(const Engine::Text& label)
    : CacheFont(label, Engine::RoundToInt<int>(label.FontSize())) {}

FontPrecache::CacheFont::CacheFont(const Engine::Text& label, int fontSize)
    : theFont{label.GetFont()}, size(fontSize) {}

// A label counts as style 0 here, so an entry with another style matches none.
bool FontPrecache::CacheFont::Matches(const Engine::Text& label) const {
    return theFont.name == label.GetFont() && size == Engine::RoundToInt<int>(label.FontSize()) && style == 0;
}

bool FontPrecache::CacheFont::operator<(const CacheFont& other) const {
    if (theFont.name != other.theFont.name) return theFont.name < other.theFont.name;
    if (style != other.style) return style < other.style;
    return size < other.size;
}

std::vector<FontPrecache::CacheFont> FontPrecache::Collect(const Engine::Node& root) {
    std::vector<Engine::Text*> labels;
    root.GetComponentsInChildren<Engine::Text>(labels, true);
    std::vector<CacheFont> out;
    for (Engine::Text* label : labels) {
        // Labels in A at 20, B at 20 and A at 20.2 give two entries, the first with two
        // references, because sizes are compared after rounding.
        auto found =
            std::find_if(out.begin(), out.end(), [&](const CacheFont& entry) { return entry.Matches(*label); });
        // insert may move the vector's storage, so found is taken from its result and not kept
        // from the search.
        if (found == out.end()) found = out.insert(out.end(), CacheFont(*label));
        found->References.emplace_back(label);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void FontPrecache::OnCreate() {
    if (fontsUsed.empty()) fontsUsed = Collect(GetNode());
}

void FontPrecache::OnStart() { StartRoutine(WarmAll()); }

Engine::Routine FontPrecache::WarmAll() {
    for (size_t i = 0; i < fontsUsed.size(); ++i) {
        const CacheFont& entry = fontsUsed[i];
        // The routine is started, not awaited. At 60 frames a second the 161 characters take about
        // 2.7 seconds, so the next fonts begin while this one is still being drawn.
        StartRoutine(
            PrecacheFontGlyphs(entry.theFont, entry.size, entry.style, std::string(kPrecacheFontGlyphsString)));
        co_await Engine::Seconds(1);
    }
}

// The font and text are taken by value because the routine outlives the call that started it.
Engine::Routine FontPrecache::PrecacheFontGlyphs(Engine::FontName font, int /*size*/, int /*style*/, std::string text) {
    std::vector<Engine::ShapedGlyph> shaped;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: "я" begins with 0xd1, which is
        // below 0xe0, so it takes 2 bytes.
        const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Looked up every frame: the library keeps fonts for the run, but a frame may have cleared it (tests).
        if (Engine::Font* loaded = Engine::FontLibrary::Find(font.name)) {
            shaped.clear();
            // The min keeps a character cut off at the end of text within its bounds.
            loaded->Shape(text, i, std::min(length, text.size() - i), shaped);
            for (const Engine::ShapedGlyph& glyph : shaped) loaded->Glyph(glyph.glyph);
        }
        i += length;
        // The frame is given up even when the font was not found, so a missing font takes as many
        // frames.
        co_await Engine::NextFrame();
    }
}

}  // namespace Dravik
