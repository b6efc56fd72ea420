/*
 * Keeps a label on one line by scaling its node instead of changing the font size. SetText
 * measures the new value by decoding its UTF-8 and summing the glyph advances, turns that width
 * into a factor with FitScale, and then hands the text to the base label.
 */
#include "windows/labels/AutoSizingText.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/FontLibrary.h"

namespace Dravik {

DESCRIBE(AutoSizingText)

void AutoSizingText::Describe(Engine::Type<AutoSizingText>& type) { type.Field("rect", &AutoSizingText::rect); }

namespace {
/// The next code point of UTF-8 text; a broken sequence counts as one replacement character per byte.
char32_t Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + extra > text.size()) return U'\uFFFD';
    // The mask keeps the payload bits of the lead byte: for a three-byte sequence 0x3F >> 2 is
    // 0x0F, so 0xE2 gives 2.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, so it is read next as the start of a new code point.
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code;
}
}  // namespace

float AutoSizingText::FitScale(float glyphsWidth, float rectWidth) {
    // Glyphs 200 wide in a rectangle 100 wide have room for 90 and get the scale 0.45; glyphs 80
    // wide keep 1.
    const float room = 0.9f * rectWidth;
    return glyphsWidth > room && glyphsWidth > 0 ? room / glyphsWidth : 1.0f;
}

float AutoSizingText::GlyphsWidth(std::string_view value) const {
    Engine::Font* face = Engine::FontLibrary::Find(GetFont());
    // A width of 0 makes FitScale return 1, so a missing font leaves the text unscaled.
    if (!face) return 0;
    float sum = 0;
    for (size_t at = 0; at < value.size();) sum += face->Advance(Next(value, at));
    return sum * FontSize();
}

void AutoSizingText::SetText(std::string_view value) {
    if (!rect) rect = Engine::Ref<Engine::RectTransform>(GetNode().GetComponent<Engine::RectTransform>());
    if (!rect) {
        Engine::Log::Error("{}: a label with AutoSizingText has no RectTransform", GetNode().Path());
        return;
    }
    // Wrapping and best fit are switched off because the measured width assumes one line at the
    // set font size.
    SetWrap(false);
    SetBestFit(false);
    const float factor = FitScale(GlyphsWidth(value), rect->SizeDelta().x);
    GetNode().SetLocalScale({factor, factor, 1});
    Engine::Text::SetText(value);
}

}  // namespace Dravik
