#pragma once
// The fonts interface texts are set in, loaded by name from `fonts/NAME.ttf` in the asset folders on first use and
// kept for the run, each with the texture its glyph atlas is drawn from. A font that is missing or broken is
// reported once as an error and found as null; its texts stay empty.
#include <string>
#include <string_view>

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

}  // namespace Engine
