#pragma once
// Warming the glyphs of the fonts a screen uses.
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// Draws the Latin and Cyrillic letters, digits and punctuation of each font its labels use into the font's glyph
/// atlas at start, one character per frame and one font a second after the other, so that the first real texts do
/// not stall. Left empty in content, the list groups every label below (inactive ones included). A font that does
/// not load is reported by the font library and skipped.
class FontPrecache : public Engine::Component {
    DESCRIBED(FontPrecache, Engine::Component)

public:
    /// A font with a size and style in use, and the labels that use it. Our glyphs are distance fields shared by
    /// every size and style, so those only group the labels.
    struct CacheFont {
        DESCRIBED_STRUCT(CacheFont)

    public:
        CacheFont() = default;
        explicit CacheFont(const Engine::Text& label);
        CacheFont(const Engine::Text& label, int size);
        bool Matches(const Engine::Text& label) const;
        bool operator==(const CacheFont& other) const {
            return theFont == other.theFont && size == other.size && style == other.style;
        }
        /// Font name, then style, then size.
        bool operator<(const CacheFont& other) const;

        Engine::FontName theFont;
        int size = 0;
        /// 0 plain; our labels set bold and colour by tags.
        int style = 0;
        std::vector<Engine::Ref<Engine::Text>> References;
    };

    /// 161 characters: a to z, A to Z, а to я with ё, А to Я with Ё, the digits, and 33 signs ending in the space.
    static constexpr std::string_view kPrecacheFontGlyphsString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
        "0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";

    /// Renders each character of `text` in the font, one a frame.
    static Engine::Routine PrecacheFontGlyphs(Engine::FontName font, int size, int style, std::string text);
    /// The labels below grouped by font, size and style, sorted.
    static std::vector<CacheFont> Collect(const Engine::Node& root);

    std::vector<CacheFont> fontsUsed;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine WarmAll();
};

}  // namespace Dravik
