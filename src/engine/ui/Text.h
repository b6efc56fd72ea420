#pragma once
// A text on a canvas: UTF-8 with the colour and bold tags, set in its rectangle with wrapping, alignment, best fit,
// an outline and a shadow, from a signed distance field so that it stays crisp at any scale. Its preferred layout
// width is the unwrapped line, its preferred height that of the text wrapped at its width. An unknown font is
// logged once and leaves the text empty.
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextTarget.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement, public TextTarget {
    DESCRIBED(Text, Graphic)

public:
    const std::string& GetText() const override { return text; }
    void SetText(std::string_view value) override;
    const std::string& GetFont() const { return font.name; }
    void SetFont(std::string name);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign value);
    TextVerticalAlign VerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlign value);
    void SetWrap(bool value);
    /// With best fit the size is chosen from minSize to maxSize so that the text fits its rectangle.
    void SetBestFit(bool value, float minSize, float maxSize);
    /// Switches best fit on or off, keeping its sizes.
    void SetBestFit(bool value);
    bool BestFit() const { return bestFit; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    void SetOutline(const Engine::Color& outlineColor, float width);
    const Engine::Color& OutlineColor() const { return outlineColor; }
    /// 0 draws no outline.
    float OutlineWidth() const { return outlineWidth; }
    void SetShadow(const Engine::Color& shadowColor, Vec2 offset, float softness);
    /// A transparent colour draws no shadow.
    const Engine::Color& ShadowColor() const { return shadowColor; }
    Vec2 ShadowOffset() const { return shadowOffset; }
    float ShadowSoftness() const { return shadowSoftness; }

    /// The layout for the current rectangle and settings, brought up to date first.
    const TextLayout& Layout();
    float PreferredWidth() const;
    float PreferredHeight() const;

    const Texture* MainTexture() const override;
    const Engine::Material* Material() const override;
    float LayoutValue(int axis, LayoutSize kind) const override;

    /// Marks texts whose glyphs moved since they were built (a font's atlas grew) for rebuilding; returns whether any.
    static bool MarkMovedGlyphs();

protected:
    void PopulateMesh(std::vector<Vertex>& out) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TextSettings Settings() const;
    void Changed();

    std::string text;
    Engine::FontName font;
    float fontSize = 36;
    TextAlign alignment = TextAlign::Left;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minSize = 16;
    float maxSize = 72;
    Engine::Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Engine::Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, 0};
    float shadowSoftness = 0;

    TextLayout layout;
    mutable TextLayout measure;
    std::shared_ptr<Engine::Material> material;
    uint32_t builtGeneration = 0;
};

}  // namespace Engine
