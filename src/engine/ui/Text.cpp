/*
 * Lays out a string with a font and turns the glyphs into quads drawn through a distance field
 * shader. Setters mark the quads dirty, and where the change can affect the preferred size they
 * ask for a layout pass too. PopulateMesh updates the layout from Settings(), picks the shared
 * material for its style and remembers the atlas generation, which MarkMovedGlyphs later compares
 * to find texts whose quads went stale. Enabled texts sit in one shared list for that check.
 */
#include "engine/ui/Text.h"

#include "engine/text/MissingTextKey.h"

#include <algorithm>
#include <vector>

#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

DESCRIBE(Text)
DESCRIBE_ENUM(TextAlign, {"Left", 0}, {"Center", 1}, {"Right", 2})
DESCRIBE_ENUM(TextVerticalAlign, {"Top", 0}, {"Middle", 1}, {"Bottom", 2})

namespace {

// Glyph quads carry two flags in their u coordinate, which lies in 0 to 1: +2 for bold, +4 for a shadow copy.
constexpr const char* kTextVertex = R"(#version 300 es
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out float vBold;
out float vShadow;
void main() {
    float flags = floor(aUv.x * 0.5);
    vUv = vec2(aUv.x - 2.0 * flags, aUv.y);
    vBold = mod(flags, 2.0);
    vShadow = floor(flags * 0.5);
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Compares exactly, so a style that differs in the slightest gets a material of its own.
bool Same(const TextUniforms& a, const TextUniforms& b) {
    return a.fillColor == b.fillColor && a.outlineColor == b.outlineColor && a.outlineWidth == b.outlineWidth &&
           a.shadowColor == b.shadowColor && a.shadowSoftness == b.shadowSoftness && a.boldShift == b.boldShift;
}

// Texts of one style share a material, so that they batch.
std::shared_ptr<Material> MaterialFor(const TextUniforms& uniforms) {
    static const auto shader =
        std::make_shared<const ShaderSource>(ShaderSource{"text", kTextVertex, kTextFragmentShader});
    // Kept for the life of the program and searched in order, with one entry for each distinct
    // style.
    static std::vector<std::pair<TextUniforms, std::shared_ptr<Material>>> styles;
    for (const auto& [style, material] : styles)
        if (Same(style, uniforms)) return material;
    auto material = std::make_shared<Material>("text", shader, BlendMode::Normal);
    material->SetVec4("uFillColor", uniforms.fillColor);
    material->SetVec4("uOutlineColor", uniforms.outlineColor);
    material->SetFloat("uOutlineWidth", uniforms.outlineWidth);
    material->SetVec4("uShadowColor", uniforms.shadowColor);
    material->SetFloat("uShadowSoftness", uniforms.shadowSoftness);
    material->SetFloat("uBoldShift", uniforms.boldShift);
    styles.emplace_back(uniforms, material);
    return material;
}

// The enabled texts, as plain pointers that own nothing: OnEnable adds and OnDisable removes, and
// a text must leave the list before it is destroyed.
std::vector<Text*>& Live() {
    static std::vector<Text*> texts;
    return texts;
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::text);
    type.Field("font", &Text::font);
    type.Field("fontSize", &Text::fontSize);
    type.Field("alignment", &Text::alignment);
    type.Field("verticalAlignment", &Text::verticalAlignment);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("wrap", &Text::wrap);
    type.Field("richText", &Text::richText);
    type.Field("bestFit", &Text::bestFit);
    type.Field("minSize", &Text::minSize);
    type.Field("maxSize", &Text::maxSize);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("outlineWidth", &Text::outlineWidth);
    type.Field("shadowColor", &Text::shadowColor);
    type.Field("shadowOffset", &Text::shadowOffset);
    type.Field("shadowSoftness", &Text::shadowSoftness);
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = FontLibrary::Find(font.name);
    s.size = fontSize;
    // Rect() needs a RectTransform, so a node without one is given an empty box.
    s.box = GetNode().GetComponent<RectTransform>() ? Rect().Size() : Vec2(0);
    s.align = alignment;
    s.verticalAlign = verticalAlignment;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.richText = richText;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.color = Color();
    s.outline = {outlineColor, outlineWidth};
    s.shadow = {shadowColor, shadowOffset, shadowSoftness};
    return s;
}

// For changes that can alter the measured size; those that only shift or restyle glyphs inside the
// box, such as alignment, mark the quads alone.
void Text::Changed() {
    SetVerticesDirty();
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text.assign(value);
    // Reached only when the text really changed, so setting the same string every frame does not
    // report it again.
    MissingTextKey::ReportMarked(text);
    Changed();
}

void Text::SetFont(std::string name) {
    if (name == font.name) return;
    font.name = std::move(name);
    Changed();
}

void Text::SetFontSize(float value) {
    if (value == fontSize) return;
    fontSize = value;
    Changed();
}

void Text::SetAlignment(TextAlign value) {
    if (value == alignment) return;
    alignment = value;
    SetVerticesDirty();
}

void Text::SetVerticalAlignment(TextVerticalAlign value) {
    if (value == verticalAlignment) return;
    verticalAlignment = value;
    SetVerticesDirty();
}

void Text::SetWrap(bool value) {
    if (value == wrap) return;
    wrap = value;
    Changed();
}

void Text::SetLineSpacing(float value) {
    if (value == lineSpacing) return;
    lineSpacing = value;
    Changed();
}

void Text::SetRichText(bool value) {
    if (value == richText) return;
    richText = value;
    Changed();
}

void Text::SetBestFit(bool value) { SetBestFit(value, minSize, maxSize); }

void Text::SetBestFit(bool value, float smallest, float largest) {
    bestFit = value;
    minSize = smallest;
    maxSize = largest;
    Changed();
}

void Text::SetOutline(const Engine::Color& outline, float width) {
    outlineColor = outline;
    outlineWidth = width;
    SetVerticesDirty();
}

void Text::SetShadow(const Engine::Color& shadow, Vec2 offset, float softness) {
    shadowColor = shadow;
    shadowOffset = offset;
    shadowSoftness = softness;
    SetVerticesDirty();
}

const TextLayout& Text::Layout() {
    // Runs with fresh settings on each call, so a caller gets the layout of the current text even
    // before the quads are rebuilt.
    layout.Update(text, Settings());
    return layout;
}

// Measuring goes through an object apart from the drawn layout, so asking for a size leaves the
// laid out lines alone.
float Text::PreferredWidth() const { return measure.PreferredWidth(text, Settings()); }

// Wrapped lines depend on the width, so the height is right only once the rectangle has its final
// width.
float Text::PreferredHeight() const { return measure.PreferredHeight(text, Settings(), Rect().Size().x); }

float Text::LayoutValue(int axis, LayoutSize kind) const {
    if (kind == LayoutSize::Min) return 0;
    if (kind == LayoutSize::Flexible) return -1;
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

const Texture* Text::MainTexture() const {
    Font* f = FontLibrary::Find(font.name);
    return f ? FontLibrary::TextureOf(*f) : nullptr;
}

// Glyphs need the distance field shader, whatever material the graphic names.
const Material* Text::Material() const { return material ? material.get() : Graphic::Material(); }

void Text::PopulateMesh(std::vector<Vertex>& out) {
    const TextLayout& laidOut = Layout();
    material = MaterialFor(laidOut.Uniforms());
    const Font* f = FontLibrary::Find(font.name);
    // Read after the layout, so that it names the atlas state the quads' texture coordinates
    // belong to; 0 is stored when there is no font.
    builtGeneration = f ? f->Atlas().Generation() : 0;
    const Engine::Rect box = Rect().LocalRect();
    for (const GlyphQuad& quad : laidOut.Quads()) {
        Engine::Rect at = quad.position;
        // Glyph positions count from the box's lower left corner, the mesh from the pivot: a box
        // 200 wide with a pivot of 0.5 shifts the glyphs by -100.
        at.x += box.x;
        at.y += box.y;
        Engine::Rect uv = quad.uv;
        // A bold shadow glyph at u 0.25 is sent as 6.25. The vertex shader takes flags 3 from it
        // and gets 0.25 back, then reads bold from 3 mod 2 and shadow from half of 3 rounded down.
        uv.x += (quad.bold ? 2.0f : 0.0f) + (quad.shadow ? 4.0f : 0.0f);
        AddQuad(out, at, uv, quad.color);
    }
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Live().push_back(this);
}

void Text::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Graphic::OnDisable();
}

bool Text::MarkMovedGlyphs() {
    bool any = false;
    for (Text* text : Live()) {
        const Font* f = FontLibrary::Find(text->font.name);
        // A different generation means the atlas changed after these quads were built, so their
        // texture coordinates may point at the wrong place. Texts already dirty will rebuild
        // anyway; they are passed over and do not count towards the result.
        if (f && f->Atlas().Generation() != text->builtGeneration && !text->VerticesDirty()) {
            text->SetVerticesDirty();
            any = true;
        }
    }
    return any;
}

}  // namespace Engine
