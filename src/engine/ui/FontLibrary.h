#pragma once
// The fonts interface texts are set in, loaded by name from `fonts/NAME.ttf` in the asset folders on first use and
// kept for the run, each with the texture its glyph atlas is drawn from. Its glyphs' fields come from
// `fonts/NAME.glyphs` when the asset folders hold it (the build makes it for the characters of the shipped texts);
// one that does not fit the font is reported as an error and the glyphs are rendered instead. A font that is missing
// or broken is reported once as an error and found as null; its texts stay empty.
#include <string>
#include <string_view>

#include "base/Codec.h"

namespace Engine {

class Font;
class Texture;

class FontLibrary {
public:
    static constexpr const char* kDefault = "Nunito-Bold";

    static Font* Find(std::string_view name);
    /// The texture of the font's glyph atlas, matching its size; needs a current GL context. Its contents are brought
    /// up to date by Upload.
    static const Texture* TextureOf(Font& font);
    /// Copies the glyphs added since the last call into each font's texture. A texture replaced because its atlas
    /// grew lives until this call of the following frame, so geometry that still names it stays drawable.
    static void Upload();
    /// Forgets every font and texture (tests).
    static void Clear();
};

/// A font as content names it ("Nunito-Bold"). Reading one from content checks that the asset folders hold it, so a
/// wrong name is an error naming the file and the field.
struct FontName {
    std::string name = FontLibrary::kDefault;

    bool operator==(const FontName&) const = default;
};

template <>
struct Codec<FontName> {
    static void Read(FontName& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const FontName& v);
    static void Copy(FontName& target, const FontName& source, CloneContext&) { target = source; }
    static std::string Name() { return "font name"; }
};

}  // namespace Engine
